#include "core/item_colours.h"

#include "core/item_details.h"
#include "core/player_extras.h"

std::string ItemColours::ChosenFor(const engine::Sprite& picture) {
    const auto& colours = PlayerExtras::Shared().colours;
    const auto it = colours.find(ItemDetails::Split(picture.name).picture);
    return it == colours.end() ? std::string() : it->second.substr(1);
}

engine::Sprite ItemColours::Worn(const engine::Sprite& picture) {
    if (!picture) return picture;
    return ItemDetails::InColour(picture.name, ChosenFor(picture));
}

bool ItemColours::Choose(const engine::Sprite& picture, const std::string& colour) {
    const std::string own = ItemDetails::Split(picture.name).picture;
    // Kept as the name the picture is worn by: its own colour is no suffix at all.
    const std::string worn = ItemDetails::Split(ItemDetails::InColour(own, colour)).colour;
    auto& colours = PlayerExtras::Shared().colours;
    const auto it = colours.find(own);
    if (worn.empty() ? it == colours.end() : (it != colours.end() && it->second == "#" + worn)) return true;
    if (worn.empty())
        colours.erase(own);
    else
        colours[own] = "#" + worn;
    return PlayerExtras::SaveShared();
}

void ItemColours::Follow(const engine::Sprite& worn) {
    if (!worn || ItemDetails::ColoursOf(worn.name).empty()) return;
    Choose(worn, ItemDetails::Split(worn.name).colour);
}

bool ItemColours::SameItem(const engine::Sprite& a, const engine::Sprite& b) {
    // Asked for every item of every strip on each change: compared in place.
    const auto own = [](std::string_view name) { return name.substr(0, engine::ColourSuffixAt(name)); };
    return own(a.name) == own(b.name);
}
