#pragma once
// The look cards' lines of progress: items open, battles won and the best score.
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "studio/item_info.h"

namespace content {

// `cards` in AllLooks' order, each a card of the look selection.
void BuildLookCardProgress(engine::GameObject& root, const std::vector<engine::Ref<ItemInfo>>& cards);

}  // namespace content
