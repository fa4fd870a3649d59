#pragma once
// The game's two menu scenes: the main menu, which opens the build, and the look selection.
#include "platform/engine/scene.h"

namespace content {

inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kLookSelectionScene = "LookSelection";

void BuildMainMenu(engine::Scene& scene);
void BuildLookSelection(engine::Scene& scene);

}  // namespace content
