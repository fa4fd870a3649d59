#pragma once
// The look cards' lines of progress: items open, battles won and the best score.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "studio/item_info.h"

namespace content {

// Where a card's lock, progress band and price sit on it, top to bottom (card units, y up from
// the card's centre): the face above the lock stays clear.
inline constexpr glm::vec2 kCardLockAt{0.0f, 82.0f};
inline constexpr glm::vec2 kCardLockSize{180.0f, 180.0f};
inline constexpr glm::vec2 kCardProgressAt{0.0f, -65.0f};
inline constexpr glm::vec2 kCardPriceAt{0.0f, -170.0f};

// `cards` in AllLooks' order, each a card of the look selection.
void BuildLookCardProgress(engine::GameObject& root, const std::vector<engine::Ref<ItemInfo>>& cards);

}  // namespace content
