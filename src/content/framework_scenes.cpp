#include "content/framework_scenes.h"

namespace content {

std::vector<engine::SceneEntry> FrameworkScenes() { return {}; }

}  // namespace content
