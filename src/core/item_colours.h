#pragma once
// The colour the player chose for each item, kept in the extras file by the item's picture
// name, and the pictures the model and the strip then show: the item's picture with the
// colour's suffix (core/item_details.h). Colours are free once an item is open; the judging
// never reads them, since a colour never changes which item is worn.
#include <string>

#include "platform/widgets/sprite.h"

class ItemColours {
public:
    ItemColours() = delete;

    // "rrggbb" of the item's chosen colour; empty while it is worn as drawn.
    static std::string ChosenFor(const engine::Sprite& picture);
    // The item's picture in its chosen colour.
    static engine::Sprite Worn(const engine::Sprite& picture);
    // Keeps `colour` ("rrggbb"; its own colour or empty: as drawn) as the item's choice.
    // False, with a warning, when the file could not be written (the choice holds for the run).
    static bool Choose(const engine::Sprite& picture, const std::string& colour);
    // Keeps the colour a picture is worn in (after an undo, or an outfit put back) as its
    // item's choice; nothing to write when it is already the choice.
    static void Follow(const engine::Sprite& worn);
    // Whether two names show the same item, in whatever colours.
    static bool SameItem(const engine::Sprite& a, const engine::Sprite& b);
};
