#include "content/build_list.h"

namespace content {

std::vector<engine::SceneEntry> BuildList() { return {}; }

void InstallGameServices() {}

}  // namespace content
