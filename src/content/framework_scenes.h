#pragma once
// The template framework's chain of scenes: consent, splash, main menu, player selection,
// level selection and gameplay.
#include <vector>

#include "platform/engine.h"

namespace content {

std::vector<engine::SceneEntry> FrameworkScenes();

}  // namespace content
