#pragma once
// A plain record of one item button's unlock settings, as a scene may hold it; nothing in the
// game reads or writes it.
#include <cstdint>

#include "platform/engine/ref.h"
#include "studio/item_info.h"

struct ItemValues {
    engine::Ref<ItemInfo> itemInfo;
    bool isLocked = false;
    bool videoUnlock = false;
    bool coinsUnlock = false;
    std::int32_t requiredCoins = 0;
};
