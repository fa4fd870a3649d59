#include <gtest/gtest.h>

#include <string>

#include "app/svg_recolour.h"

namespace {

using app::FamilySourceOf;
using app::Recoloured;

TEST(SvgRecolour, AnIconsColoursComeFromItsItem) {
    EXPECT_EQ(FamilySourceOf("lehnga/dress_03_icon"), "lehnga/dress_03");
    EXPECT_EQ(FamilySourceOf("lehnga/dress_03"), "lehnga/dress_03");
}

// A garment as the art draws one: its body first, a darker yoke of the same hue, a light
// trim of a near hue, and a border of another hue.
const std::string kDress =
    R"(<svg viewBox="0 0 10 10"><polygon points="0,0 1,1" fill="#eca413"/><rect fill="#b37d0e"/>)"
    R"(<rect fill="#f6d77a"/><rect fill="#5a1a2a"/></svg>)";

TEST(SvgRecolour, TheItemsColourAndItsShadesMoveAndOtherHuesStay) {
    const std::string out = Recoloured(kDress, kDress, "c2185b");
    EXPECT_NE(out.find(R"(fill="#c2185b")"), std::string::npos) << out;
    EXPECT_EQ(out.find("eca413"), std::string::npos);
    EXPECT_EQ(out.find("b37d0e"), std::string::npos);
    EXPECT_EQ(out.find("f6d77a"), std::string::npos);
    EXPECT_NE(out.find(R"(fill="#5a1a2a")"), std::string::npos);
    // The same shape, only colours changed.
    EXPECT_EQ(out.size(), kDress.size());
    // Twice the same: a cached picture and a fresh one are alike.
    EXPECT_EQ(Recoloured(kDress, kDress, "c2185b"), out);
}

TEST(SvgRecolour, AnIconKeepsWhatItsItemDoesNotHold) {
    // A lipstick icon: the face first, then the lips of the item's picture.
    const std::string item = R"(<svg viewBox="0 0 1 1"><path fill="#e53935"/><path fill="#b61b17"/></svg>)";
    const std::string icon =
        R"(<svg viewBox="0 0 1 1"><polygon fill="#eab892"/><path fill="#e53935"/><path fill="#b61b17"/></svg>)";
    const std::string out = Recoloured(icon, item, "8e24aa");
    EXPECT_NE(out.find(R"(fill="#eab892")"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(fill="#8e24aa")"), std::string::npos) << out;
    EXPECT_EQ(out.find("e53935"), std::string::npos);
}

TEST(SvgRecolour, AMetalTakesAnotherMetalAndItsGemsStay) {
    const std::string jhumka =
        R"(<svg viewBox="0 0 1 1"><circle fill="#c0c0c8"/><path fill="#c0c0c8"/><circle fill="#1b8a5a"/></svg>)";
    const std::string out = Recoloured(jhumka, jhumka, "d4a73a");
    EXPECT_EQ(out.find("c0c0c8"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(fill="#1b8a5a")"), std::string::npos);
}

TEST(SvgRecolour, ABadColourOrAPictureWithoutFillsStaysAsDrawn) {
    EXPECT_EQ(Recoloured(kDress, kDress, "zzzzzz"), kDress);
    const std::string plain = R"(<svg viewBox="0 0 1 1"><rect fill="none"/></svg>)";
    EXPECT_EQ(Recoloured(plain, plain, "c2185b"), plain);
}

}  // namespace
