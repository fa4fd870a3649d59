#pragma once
// What the model wears, category by category, as the layers show it: each layer's picture,
// whether it is shown, and the category's rank. Undo and redo move between these; trying an
// item on puts the one taken before back.
#include <cstdint>
#include <vector>

#include "platform/widgets/sprite.h"
#include "studio/studio_look.h"

struct WornLayer {
    engine::Sprite sprite;
    bool shown = false;
    std::int32_t rank = -1;
    bool operator==(const WornLayer&) const = default;
};

using WornOutfit = std::vector<WornLayer>;

WornOutfit CaptureOutfit(const std::vector<StudioCategory>& categories);
// Whether the model wears `outfit` now; looks without copying anything (once a frame).
bool WearsNow(const std::vector<StudioCategory>& categories, const WornOutfit& outfit);
// Puts every layer and rank back as captured; readiness flags, locks and coins stay as they are.
void RestoreOutfit(const std::vector<StudioCategory>& categories, const WornOutfit& outfit);
// Shows an item on the model without wearing it: its layer and the look's rules for the
// other layers, but no rank, no readiness and no effect.
void ShowOnModel(const StudioCategory& category, int position);
