#pragma once
// What the game tells of each item picture beyond the picture: its short English name
// (translated where it is shown) and the colours it can be worn in, its own first. The table
// is written from the pictures by tools/gen_item_details.py.
//
// A colour is worn as a picture name with a suffix: "lehnga/dress_03~c2185b" is the dress in
// that colour, drawn from the one picture (the app recolours it as it is read).
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ItemDetailsEntry {
    const char* picture;
    const char* name;
    // The name in Hindi, for the string table.
    const char* hindi;
    // The colours as "rrggbb" separated by spaces, the item's own first; empty for none.
    const char* colours;
};
std::span<const ItemDetailsEntry> ItemDetailsEntries();

class ItemDetails {
public:
    ItemDetails() = delete;

    struct Coloured {
        std::string picture;  // the picture's own name
        std::string colour;   // "rrggbb", lower case; empty for the picture as drawn
    };
    // Splits off a colour suffix; one that is not six hex digits stays part of the name.
    static Coloured Split(std::string_view name);
    // The picture worn in `colour`; the item's own colour, or none, is the picture itself.
    static std::string InColour(std::string_view picture, std::string_view colour);

    // The item's short name by its picture or its icon (in any colour); empty for a picture
    // with none.
    static std::string_view NameOf(std::string_view picture);
    // The colours the item (or its icon) can be worn in, its own first; empty when it comes
    // in one.
    static std::vector<std::string> ColoursOf(std::string_view picture);
};
