/*
 * Gives an item's button a focus note such as "Buy for 250 coins".
 */
#include "studio/item_info.h"

#include <string>

void ItemInfo::SetRank(std::int32_t myRank) { itemRank = myRank; }

void ItemInfo::Awake() {
    if (!itemBtn) return;
    // The note is worked out when asked for, so it goes empty once the item is unlocked.
    itemBtn->focusNote = [self = engine::Ref<ItemInfo>(this)]() -> std::string {
        if (!self || !self->isLocked || self->videoUnlock || !self->coinsUnlock) return "";
        return "Buy for " + std::to_string(self->requiredCoins) + " coins";
    };
}
