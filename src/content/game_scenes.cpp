#include "content/game_scenes.h"

namespace content {

std::vector<engine::SceneEntry> GameScenes() { return {}; }

}  // namespace content
