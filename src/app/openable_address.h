#pragma once
// Whether an address is one the game may hand to the system's opener: a web, store or mail
// address that names something, in printable ASCII, never something that could read as an
// option, hold control or reordering characters, or have the mail program attach a file.
#include <string>

namespace app {

bool IsOpenableAddress(const std::string& url);

}  // namespace app
