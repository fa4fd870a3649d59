#pragma once
// Item colours drawn from one set of pictures. A picture name may end in "~rrggbb"
// (core/item_details.h): "lehnga/dress_03~c2185b" is lehnga/dress_03 in that colour. The colour takes the place of
// the item's own: the first colour of the item's picture (a fill or a line) and every colour of its family (its
// shades and lights, the same hue, or the same greys for a metal), each moved to the new
// hue keeping its lightness and strength against the item's own, so the folds, borders and
// shine stay as drawn. Accents of other hues (a gem, a border pattern) keep theirs.
//
// An icon is recoloured by its item's picture's family ("dress_03_icon" by "dress_03"), so
// that what the icon shows of the face or hand is never taken for the item.
#include <optional>
#include <string>

namespace app {

// The picture whose fills decide the family: the item's own for an icon.
std::string FamilySourceOf(const std::string& picture);
// `text` with the family of `familySource`'s first fill moved to `colour` ("rrggbb").
std::string Recoloured(const std::string& text, const std::string& familySource, const std::string& colour);

}  // namespace app
