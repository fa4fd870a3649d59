/*
 * Covers item names of the form picture~rrggbb: how they split, which icon and short name they
 * lead to, and how an item is put into another colour. Single names are checked by example, while
 * the rules for short names and their Hindi texts run over the whole entry table, so an added
 * entry is held to them as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/item_details.h"
#include "core/string_table.h"
#include "platform/widgets/sprite.h"

namespace {

TEST(ItemDetails, OnlyASuffixOfSixHexDigitsNamesAColour) {
    struct Case {
        const char* name;
        const char* picture;
        const char* colour;
    };
    // A colour comes back in lower case. With "red", five digits or seven digits the suffix is no
    // colour, and the whole name, tilde included, stays the picture.
    const Case cases[] = {
        {"lehnga/dress_03~C2185B", "lehnga/dress_03", "c2185b"},
        {"lehnga/dress_03_icon~00ff00", "lehnga/dress_03_icon", "00ff00"},
        {"lehnga/dress_03", "lehnga/dress_03", ""},
        {"lehnga/dress_03~red", "lehnga/dress_03~red", ""},
        {"lehnga/dress_03~c2185", "lehnga/dress_03~c2185", ""},
        {"lehnga/dress_03~c2185b0", "lehnga/dress_03~c2185b0", ""},
        {"~c2185b", "", "c2185b"},
    };
    for (const Case& c : cases) {
        const auto split = ItemDetails::Split(c.name);
        EXPECT_EQ(split.picture, c.picture) << c.name;
        EXPECT_EQ(split.colour, c.colour) << c.name;
    }
    // A button showing the icon of a coloured picture shows the icon in that colour.
    EXPECT_EQ(engine::IconOf("lehnga/dress_03~c2185b").name, "lehnga/dress_03_icon~c2185b");
    EXPECT_EQ(engine::IconOf("lehnga/dress_03").name, "lehnga/dress_03_icon");
}

TEST(ItemDetails, EveryItemHasAShortNameOfItsOwnInItsStrip) {
    std::set<std::string> seen;
    for (const ItemDetailsEntry& entry : ItemDetailsEntries()) {
        const std::string name = entry.name;
        EXPECT_FALSE(name.empty()) << entry.picture;
        EXPECT_LE(name.size(), 32u) << entry.picture << ": " << name;
        // Within one strip ("lehnga/dress_...") no two share a name.
        const std::string strip = std::string(entry.picture).substr(0, std::string(entry.picture).rfind('_'));
        // The strip is the picture up to its last underscore, so "lehnga/dress_03" is filed under
        // "lehnga/dress". Two strips may share a short name; insert fails only on a repeat within
        // one.
        EXPECT_TRUE(seen.insert(strip + "|" + name).second) << entry.picture << ": " << name;
    }
    // Neither the colour suffix nor "_icon" changes the short name, and an unknown picture gives
    // an empty one.
    EXPECT_EQ(ItemDetails::NameOf("lehnga/dress_03~c2185b"), ItemDetails::NameOf("lehnga/dress_03"));
    EXPECT_EQ(ItemDetails::NameOf("lehnga/dress_03_icon~c2185b"), ItemDetails::NameOf("lehnga/dress_03"));
    EXPECT_EQ(ItemDetails::NameOf("lehnga/no_such_item"), "");
    // The string table reads every name in Hindi.
    EXPECT_EQ(StringTable::Translate("Gold ruby jhumkas", Language::Hindi), "सोने के माणिक झुमके");
    for (const ItemDetailsEntry& entry : ItemDetailsEntries()) EXPECT_TRUE(StringTable::Covers(entry.name)) << entry.name;
}

TEST(ItemDetails, AnItemIsWornInFourToSixColoursItsOwnFirstAndABackdropInOne) {
    const auto dress = ItemDetails::ColoursOf("lehnga/dress_03");
    // This must stop the case when it fails, since dress[3] is read further down.
    ASSERT_GE(dress.size(), 4u);
    EXPECT_LE(dress.size(), 6u);
    // A set drops duplicates, so equal sizes mean that no colour is offered twice.
    EXPECT_EQ(std::set<std::string>(dress.begin(), dress.end()).size(), dress.size());
    EXPECT_TRUE(ItemDetails::ColoursOf("lehnga/background_01").empty());
    // Its own colour is the picture as drawn; another is the picture with its suffix.
    EXPECT_EQ(ItemDetails::InColour("lehnga/dress_03", dress[0]), "lehnga/dress_03");
    // The new suffix takes the place of the old one and is not added after it; an empty colour
    // goes back to the plain picture.
    EXPECT_EQ(ItemDetails::InColour("lehnga/dress_03~" + dress[1], dress[2]), "lehnga/dress_03~" + dress[2]);
    EXPECT_EQ(ItemDetails::InColour("lehnga/dress_03~" + dress[1], ""), "lehnga/dress_03");
    // "bad" is made of hex digits but has three of them, not six, so it is not taken as a colour.
    EXPECT_EQ(ItemDetails::InColour("lehnga/dress_03", "bad"), "lehnga/dress_03");
    EXPECT_EQ(ItemDetails::InColour("lehnga/dress_03_icon", dress[0]), "lehnga/dress_03_icon");
    EXPECT_EQ(ItemDetails::InColour("lehnga/dress_03_icon", dress[3]), "lehnga/dress_03_icon~" + dress[3]);
}

}  // namespace
