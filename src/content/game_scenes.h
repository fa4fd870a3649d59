#pragma once
// The game's own scenes: main menu, look selection and the four look scenes, main menu first.
#include <vector>

#include "platform/engine.h"

namespace content {

std::vector<engine::SceneEntry> GameScenes();

}  // namespace content
