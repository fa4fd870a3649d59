/*
 * Answers what a category offers at a position: its picture, its lock and whether it can be worn,
 * with missing data read as no picture or as locked.
 */
#include "studio/studio_look.h"

#include "core/item_colours.h"

const engine::Sprite* StudioCategory::SpriteAt(int position) const {
    if (!sprites || position < 0 || position >= static_cast<int>(sprites->size())) return nullptr;
    const engine::Sprite& s = (*sprites)[static_cast<std::size_t>(position)];
    return s ? &s : nullptr;
}

bool StudioCategory::Locked(int position) const {
    if (position < 0 || position >= itemCount()) return true;
    const auto& item = (*items)[static_cast<std::size_t>(position)];
    return !item || item->isLocked;
}

bool StudioCategory::Wearable(int position) const { return !Locked(position) && SpriteAt(position) && layer; }

// The first match wins. A hidden layer still counts here, which is why OutfitNow checks that the
// layer is active first.
int StudioCategory::WornPosition() const {
    if (!layer || !sprites || !layer->sprite) return -1;
    for (std::size_t i = 0; i < sprites->size(); ++i)
        if (ItemColours::SameItem((*sprites)[i], layer->sprite)) return static_cast<int>(i);
    return -1;
}
