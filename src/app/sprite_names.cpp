/*
 * Joins the names of two scene lists into one; sorting comes before std::unique, which drops only
 * equal names that stand side by side.
 */
#include "app/sprite_names.h"

#include <algorithm>

#include "content/framework_scenes.h"
#include "content/game_scenes.h"

namespace app {

std::vector<std::string> BuildSpriteNames() {
    std::vector<std::string> names = content::GameSpriteNames();
    for (auto& name : content::FrameworkSpriteNames()) names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::erase(names, std::string());
    return names;
}

}  // namespace app
