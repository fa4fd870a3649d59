#include "content/build_list.h"

#include "content/framework_scenes.h"
#include "content/game_scenes.h"

namespace content {

std::vector<engine::SceneEntry> BuildList() {
    // The game's own scenes first: the main menu opens the build.
    std::vector<engine::SceneEntry> list = GameScenes();
    for (auto& entry : FrameworkScenes()) list.push_back(std::move(entry));
    return list;
}

void InstallGameServices() {}

}  // namespace content
