#pragma once
// The scenes of the build, in build-index order; the first is the one the game opens with.
#include <vector>

#include "platform/engine/engine.h"

namespace content {

std::vector<engine::SceneEntry> BuildList();
// Hooks the game's records into the dump and sets the shipped services (ad networks,
// analytics) for a run of the program.
void InstallGameServices();

}  // namespace content
