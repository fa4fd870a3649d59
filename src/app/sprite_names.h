#pragma once
// Every picture the build names, each once and sorted: what the art tool draws and what the
// art check looks for.
#include <string>
#include <vector>

namespace app {

std::vector<std::string> BuildSpriteNames();

}  // namespace app
