#pragma once
// Where the game's pictures and sounds are: the DRESSUP_ASSETS setting, else the assets
// folder of the source tree the program was built from.
#include <string>

namespace app {

std::string AssetFolder();

}  // namespace app
