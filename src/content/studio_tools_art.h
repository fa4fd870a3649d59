#pragma once
// The pictures of the studio's own tools (photo, dice, wardrobe, undo and redo, the outfit
// slots, the try-on tag and the notices), drawn by the art tool like every other picture.
#include <string>
#include <vector>

#include "platform/widgets/sprite.h"

namespace content {

enum class StudioArt {
    Photo,
    Dice,
    Wardrobe,
    Undo,
    Redo,
    WardrobePanel,
    OutfitSlot,
    SlotButton,
    SlotClearButton,
    TryOnTag,
    Notice,
    Close,
    Count
};

engine::Sprite StudioPic(StudioArt art);
std::vector<std::string> StudioArtNames();

}  // namespace content
