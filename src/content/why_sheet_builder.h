#pragma once
// The "Why?" sheet of a look scene, built hidden: the player's column beside the opponent's,
// a block per round with a tile for each item either side can be judged on there, the
// round's scores and votes, a note where the two sides are judged on different categories,
// and the verdict as the sheet's largest line.
#include <functional>

#include "platform/engine/game_object.h"
#include "studio/look_scene_core.h"

namespace content {

void BuildWhySheet(engine::GameObject& root, LookSceneCore& look, std::function<void()> hide);

}  // namespace content
