// The item table (tools/gen_item_details.py) against the pictures the build names: every
// item has a name, and the colour it lists first is the one its own picture leads with, so
// that a table older than the art is caught.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/asset_folder.h"
#include "app/sprite_names.h"
#include "core/item_details.h"

namespace {

TEST(ItemDetailsArt, EveryItemPictureHasANameAndLeadsWithItsFirstColour) {
    const std::regex item(R"([a-z]+/[a-z]+_\d\d)");
    const std::regex lead(R"re( (?:fill|stroke)="#([0-9a-fA-F]{6})")re");
    int items = 0;
    for (const std::string& name : app::BuildSpriteNames()) {
        if (!std::regex_match(name, item) || name.rfind("promo/", 0) == 0 || name.rfind("opponents/", 0) == 0) continue;
        ++items;
        EXPECT_FALSE(ItemDetails::NameOf(name).empty()) << name << " has no name: run tools/gen_item_details.py";
        const auto colours = ItemDetails::ColoursOf(name);
        if (colours.empty()) continue;
        std::ifstream in(app::AssetFolder() + "/" + name + ".svg");
        std::stringstream text;
        text << in.rdbuf();
        std::smatch first;
        const std::string svg = text.str();
        ASSERT_TRUE(std::regex_search(svg, first, lead)) << name;
        std::string own = first[1];
        for (char& c : own) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(colours.front(), own) << name << ": run tools/gen_item_details.py";
    }
    EXPECT_GT(items, 600);
}

}  // namespace
