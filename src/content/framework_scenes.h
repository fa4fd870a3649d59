#pragma once
// The template framework's chain of scenes: consent, splash, main menu, player selection,
// level selection and gameplay. The chain starts at the consent scene, kFrameworkConsentScene.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace content {

std::vector<engine::SceneEntry> FrameworkScenes();
// Every picture and texture the framework's scenes use, by asset name, each once.
std::vector<std::string> FrameworkSpriteNames();

}  // namespace content
