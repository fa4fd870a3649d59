// The look-scene controller's colours and strip filter: a tap on the item the model already
// wears opens its palette; a colour goes on the model and into the strip at once and is kept
// for the item; what the tools put back (undo, redo, a saved outfit) keeps its colours; and
// the current strip shows what the filter lets through.
#include "core/item_colours.h"
#include "core/player_extras.h"
#include "studio/look_scene_core.h"

bool LookSceneCore::OpenPalette(int category, int position) {
    if (!colourPalette || category < 0 || category >= definition_.CategoryCount()) return false;
    const auto at = static_cast<std::size_t>(category);
    const auto& layer = layers[at];
    if (!layer || position < 0 || static_cast<std::size_t>(position) >= itemSprites[at].size()) return false;
    return colourPalette->Open(layer->sprite, [this, category, position](const std::string& colour) {
        ChooseColour(category, position, colour);
    });
}

void LookSceneCore::ChooseColour(int category, int position, const std::string& colour) {
    const auto at = static_cast<std::size_t>(category);
    const engine::Sprite& picture = itemSprites[at][static_cast<std::size_t>(position)];
    ItemColours::Choose(picture, colour);
    if (const auto& layer = layers[at]; layer && layer->gameObject().activeSelf() && ItemColours::SameItem(layer->sprite, picture))
        layer->sprite = ItemColours::Worn(picture);
    SetItemIcon(itemLists[at], itemSprites[at]);
    if (itemSelectSFX) itemSelectSFX->Play();
}

void LookSceneCore::ClosePalette() {
    if (colourPalette) colourPalette->Close();
}

void LookSceneCore::FollowWornColours() {
    // Every change in the studio comes here. An item's choice shows only in its own strip, so
    // a strip's icons are set again when its worn item's choice changed, and every strip when
    // the choices changed elsewhere since they were last shown (the palette, a file read).
    const auto& chosen = PlayerExtras::Shared().colours;
    const bool all = iconColours_ != chosen;
    bool changed = all;
    for (int c = 0; c < definition_.CategoryCount(); ++c) {
        const auto at = static_cast<std::size_t>(c);
        const auto& layer = layers[at];
        bool followed = false;
        if (layer && layer->gameObject().activeSelf() && WornPosition(itemLists[at]) >= 0) {
            const std::string before = ItemColours::ChosenFor(layer->sprite);
            ItemColours::Follow(layer->sprite);
            followed = ItemColours::ChosenFor(layer->sprite) != before;
        }
        if (all || followed) SetItemIcon(itemLists[at], itemSprites[at]);
        changed = changed || followed;
    }
    if (changed) iconColours_ = chosen;
}

engine::ScrollView* LookSceneCore::StripView(int category) const {
    const auto& scroller = scrollers[static_cast<std::size_t>(category)];
    engine::GameObject* view = scroller ? scroller->parent() : nullptr;
    return view ? view->GetComponent<engine::ScrollView>() : nullptr;
}

void LookSceneCore::ShowStripFiltered() {
    const int category = CurrentCategory();
    if (!stripFilter || category < 0) return;
    if (engine::ScrollView* scroll = StripView(category)) stripFilter->Apply(*scroll, itemLists[static_cast<std::size_t>(category)]);
}
