#pragma once
// Whether an address is one the game may hand to the system's opener: a web, store or mail
// address that names something, in printable ASCII, never something that could read as an
// option, hold control or reordering characters, or have the mail program attach a file.
#include <string>

#include "platform/engine/application.h"

namespace app {

bool IsOpenableAddress(const std::string& url);

// What an opener answers for an address the filter refuses, after saying so in the log.
engine::OpenResult RefuseAddress(const std::string& url);

}  // namespace app
