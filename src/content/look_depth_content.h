#pragma once
// The studio's colour palette, strip filter and item tooltip, built into a look scene.
#include "platform/engine/game_object.h"
#include "studio/look_scene_core.h"

namespace content {

// Over the strips: the palette (hidden) and the three filter choices.
void BuildColourPalette(engine::GameObject& studio, LookSceneCore& look);
void BuildStripFilter(engine::GameObject& studio, LookSceneCore& look);
// Last over the scene: the tag that names the item under a resting mouse.
void BuildItemTooltip(engine::GameObject& root);

}  // namespace content
