#include "app/sprite_names.h"

#include <algorithm>

#include "content/game_scenes.h"

namespace app {

std::vector<std::string> BuildSpriteNames() {
    std::vector<std::string> names = content::GameSpriteNames();
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::erase(names, std::string());
    return names;
}

}  // namespace app
