#pragma once
// Whether an address is one the game may hand to the system's opener: a web, store or mail
// address, never something that could read as an option or hold control characters.
#include <string>

namespace app {

bool IsOpenableAddress(const std::string& url);

}  // namespace app
