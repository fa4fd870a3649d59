/*
 * Answers questions about an item from its picture name. The name is split at its colour suffix,
 * loses an icon ending and is looked up in an index of the item table that is built on the first
 * lookup. The name and colour queries share that lookup, and choosing a colour builds on the split
 * and the colour list.
 */
#include "core/item_details.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "platform/widgets/sprite.h"

namespace {
bool IsHex6(std::string_view text) {
    return text.size() == 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

const ItemDetailsEntry* Find(std::string_view picture) {
    static const auto byPicture = [] {
        std::unordered_map<std::string_view, const ItemDetailsEntry*> map;
        for (const ItemDetailsEntry& entry : ItemDetailsEntries()) map.emplace(entry.picture, &entry);
        return map;
    }();
    // The colour suffix comes after the icon ending, so it has to go first:
    // "lehnga/dress_03_icon~c2185b" becomes "lehnga/dress_03_icon", then "lehnga/dress_03".
    std::string own = ItemDetails::Split(picture).picture;
    // An icon tells of its item.
    constexpr std::string_view icon = "_icon";
    if (own.size() > icon.size() && own.compare(own.size() - icon.size(), icon.size(), icon) == 0)
        own.resize(own.size() - icon.size());
    const auto it = byPicture.find(own);
    return it == byPicture.end() ? nullptr : it->second;
}
}  // namespace

ItemDetails::Coloured ItemDetails::Split(std::string_view name) {
    const std::size_t tilde = engine::ColourSuffixAt(name);
    if (tilde == std::string_view::npos) return {std::string(name), ""};
    std::string colour(name.substr(tilde + 1));
    for (char& c : colour) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return {std::string(name.substr(0, tilde)), colour};
}

std::string ItemDetails::InColour(std::string_view picture, std::string_view colour) {
    // Starting from the bare name replaces a colour the picture already wears instead of adding a
    // second suffix.
    std::string own = Split(picture).picture;
    // Most items are worn in no chosen colour: those need no look at the item's colours.
    if (colour.empty() || !IsHex6(colour)) return own;
    // An item with no listed colours still takes the suffix; only the first listed colour maps
    // back to the plain name.
    const auto colours = ColoursOf(own);
    if (!colours.empty() && colours.front() == colour) return own;
    return own + "~" + std::string(colour);
}

std::string_view ItemDetails::NameOf(std::string_view picture) {
    const ItemDetailsEntry* entry = Find(picture);
    return entry ? entry->name : std::string_view();
}

std::vector<std::string> ItemDetails::ColoursOf(std::string_view picture) {
    std::vector<std::string> colours;
    const ItemDetailsEntry* entry = Find(picture);
    if (!entry) return colours;
    std::string_view list = entry->colours;
    while (!list.empty()) {
        // After the last colour no space is found: the rest is taken whole and the list becomes
        // empty, which ends the loop.
        const std::size_t space = list.find(' ');
        colours.emplace_back(list.substr(0, space));
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
    }
    return colours;
}
