#pragma once
// The game's own scenes: main menu, look selection and the four look scenes, main menu first.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace content {

std::vector<engine::SceneEntry> GameScenes();

// Every picture the game's own scenes use, each name once, for the art tool and its check.
std::vector<std::string> GameSpriteNames();

// The build's outbound addresses, put into the table every screen reads; each game scene
// does it when it is built, so a run started in any of them links out the same way.
void InstallOutboundAddresses();

}  // namespace content
