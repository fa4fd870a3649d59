#pragma once
// The component on every item button of a look scene (and on every card of the look
// selection): its button, icon, background, badges, lock state, unlock way and price. The
// scene sets every field; a look scene changes only isLocked.
#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/widgets/button.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

class ItemInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Button> itemBtn;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> btnBG;
    // Shown and hidden only by the look selection; look scenes leave it alone.
    engine::Ref<engine::GameObject> LockIcon;
    engine::Ref<engine::GameObject> videoBtn;
    engine::Ref<engine::GameObject> coinSlot;
    engine::Ref<engine::Text> unlockCoins;
    bool isLocked = false;
    bool videoUnlock = false;
    // Consulted only when videoUnlock is false.
    bool coinsUnlock = false;
    std::int32_t requiredCoins = 0;
    // Kept for the scene's own use: ranks come from an item's position, never from here.
    std::int32_t itemRank = 0;

    void SetRank(std::int32_t myRank);

protected:
    // A locked item that coins buy tells the focus ring its price, so that a key press shows
    // what Enter would pay before it pays it.
    void Awake() override;
};

// One category's item buttons in position order.
using ItemButtons = std::vector<engine::Ref<ItemInfo>>;
