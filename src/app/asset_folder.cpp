/*
 * Reads the environment on each call; an empty setting counts as unset.
 */
#include "app/asset_folder.h"

#include <cstdlib>

namespace app {

std::string AssetFolder() {
    if (const char* setting = std::getenv("DRESSUP_ASSETS"); setting && *setting) return setting;
    return DRESSUP_ASSET_DIR;
}

}  // namespace app
