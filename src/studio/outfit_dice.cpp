/*
 * Shuffles the categories, puts one random wearable item on in each, then calls AfterStudioChange
 * once for the whole set.
 */
#include "studio/outfit_dice.h"

#include <numeric>
#include <utility>

#include "platform/engine/time.h"

void DressAtRandom(StudioLook& look) {
    const std::vector<StudioCategory>& categories = look.StudioCategories();
    std::vector<int> order(categories.size());
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates shuffle: Range excludes its upper bound, so i + 1 lets an entry stay in place.
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    std::vector<int> wearable;
    for (int c : order) {
        const StudioCategory& category = categories[static_cast<std::size_t>(c)];
        wearable.clear();
        for (int p = 0; p < category.itemCount(); ++p)
            if (category.Wearable(p)) wearable.push_back(p);
        // Range(0, 0) would leave no valid index to pick.
        if (wearable.empty()) continue;
        look.PutOnItem(c, wearable[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(wearable.size())))]);
    }
    look.AfterStudioChange();
}
