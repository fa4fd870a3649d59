#pragma once
// SHA-256 digest of bytes as 64 lowercase hexadecimal digits.
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
