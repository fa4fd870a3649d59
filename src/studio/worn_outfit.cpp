/*
 * Copies each category's layer and rank into an outfit, compares the live look with such a copy,
 * and writes one back. The two are matched by index, so an outfit belongs to the category list it
 * was captured from. ShowOnModel changes the same layers directly, so a caller that wants the
 * earlier look back captures it first.
 */
#include "studio/worn_outfit.h"

#include "core/item_colours.h"

WornOutfit CaptureOutfit(const std::vector<StudioCategory>& categories) {
    WornOutfit outfit(categories.size());
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const StudioCategory& category = categories[c];
        WornLayer& worn = outfit[c];
        // Without a layer the entry keeps its blank picture and stays hidden, which is what
        // WearsNow asks of such a category.
        if (const engine::Image* layer = category.layer.get()) {
            worn.sprite = layer->sprite;
            worn.shown = layer->gameObject().activeSelf();
        }
        if (category.rank) worn.rank = *category.rank;
    }
    return outfit;
}

bool WearsNow(const std::vector<StudioCategory>& categories, const WornOutfit& outfit) {
    if (outfit.size() != categories.size()) return false;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const StudioCategory& category = categories[c];
        const WornLayer& worn = outfit[c];
        if (const engine::Image* layer = category.layer.get()) {
            if (layer->sprite != worn.sprite || layer->gameObject().activeSelf() != worn.shown) return false;
        } else if (worn.sprite || worn.shown) {
            return false;
        }
        // A category without a rank counts as -1, the value CaptureOutfit leaves for it.
        if ((category.rank ? *category.rank : -1) != worn.rank) return false;
    }
    return true;
}

void RestoreOutfit(const std::vector<StudioCategory>& categories, const WornOutfit& outfit) {
    for (std::size_t c = 0; c < categories.size() && c < outfit.size(); ++c) {
        const StudioCategory& category = categories[c];
        if (engine::Image* layer = category.layer.get()) {
            layer->sprite = outfit[c].sprite;
            layer->gameObject().SetActive(outfit[c].shown);
        }
        if (category.rank) *category.rank = outfit[c].rank;
    }
}

void ShowOnModel(const StudioCategory& category, int position) {
    const engine::Sprite* sprite = category.SpriteAt(position);
    if (!sprite || !category.layer) return;
    // Hiding comes first, so a layer in both lists ends up shown, and the item's own layer is
    // shown last even if hidesOnPutOn names it.
    for (const auto& layer : category.hidesOnPutOn)
        if (layer) layer->gameObject().SetActive(false);
    for (const auto& layer : category.showsOnPutOn)
        if (layer) layer->gameObject().SetActive(true);
    category.layer->sprite = ItemColours::Worn(*sprite);
    category.layer->gameObject().SetActive(true);
}
