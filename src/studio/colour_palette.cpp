/*
 * Runs the palette for one worn item: Open splits the worn name into picture and colour and fills
 * the swatches, Choose moves the ring and passes the colour to the callback, and Close hides the
 * panel and drops the callback. Choose itself leaves the panel open, so several colours can be
 * tried in a row.
 */
#include "studio/colour_palette.h"

#include "core/item_details.h"

bool ColourPalette::Open(const engine::Sprite& worn, Chosen chosen) {
    const ItemDetails::Coloured coloured = ItemDetails::Split(worn.name);
    colours_ = ItemDetails::ColoursOf(coloured.picture);
    if (colours_.size() < 2 || !palettePanel) return false;
    picture_ = coloured.picture;
    // An empty colour means the item's own, which is first in the list.
    worn_ = coloured.colour.empty() ? colours_.front() : coloured.colour;
    chosen_ = std::move(chosen);
    // The swatches are reused between items, so those past the last colour are switched off: with
    // four colours, 4 and up.
    for (std::size_t i = 0; i < swatch.size(); ++i) {
        const bool used = i < colours_.size();
        if (i < swatchButton.size() && swatchButton[i]) swatchButton[i]->SetActive(used);
        if (!swatch[i]) continue;
        swatch[i]->gameObject().SetActive(used);
        if (used) swatch[i]->sprite = ItemDetails::InColour(picture_, colours_[i]);
    }
    if (paletteName) paletteName->text = std::string(ItemDetails::NameOf(picture_));
    MarkWorn();
    palettePanel->SetActive(true);
    return true;
}

void ColourPalette::Choose(int index) {
    // A press that arrives after the panel has closed is dropped too.
    if (index < 0 || index >= static_cast<int>(colours_.size()) || !isOpen()) return;
    worn_ = colours_[static_cast<std::size_t>(index)];
    MarkWorn();
    if (chosen_) chosen_(worn_);
}

void ColourPalette::Close() {
    if (palettePanel) palettePanel->SetActive(false);
    chosen_ = nullptr;
}

// Also clears the ring of the previous choice or item; a worn colour missing from the list lights
// none.
void ColourPalette::MarkWorn() {
    for (std::size_t i = 0; i < swatchRing.size(); ++i)
        if (swatchRing[i]) swatchRing[i]->SetActive(i < colours_.size() && colours_[i] == worn_);
}
