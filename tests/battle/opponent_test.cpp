// The opponent's outfit: drawn only where the player wears something, scored per round.
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "studio/look_scene_fixture.h"

namespace {

using looktest::LookSceneTest;
using looktest::SpriteName;

// Typed fixture that runs the same opponent tests on each look in AllLooks. Its base depends on
// the template parameter, which is why inherited members are reached through this->.
template <class Look>
class EveryLookOpponent : public LookSceneTest<Look> {
protected:
    // Sets all ranks to -1, which means not worn, and then gives the named fields the one rank
    // passed in. With an empty list that rank is not used.
    void WearOnly(std::initializer_list<std::string_view> worn, int rank) {
        looktest::SetAllRanks(this->look(), -1);
        for (const auto field : worn) this->look().RankNamed(field) = rank;
    }
    // Counts outfit images that are themselves switched on, adding each bool as 0 or 1. Null
    // entries are skipped, because one test below removes an image on purpose.
    int ShownOutfitImages() {
        int shown = 0;
        for (const auto& image : this->opponent().images)
            if (image) shown += image->gameObject().activeSelf();
        return shown;
    }
};
TYPED_TEST_SUITE(EveryLookOpponent, looktest::AllLooks);

TYPED_TEST(EveryLookOpponent, FromTheStartRanksSheWearsDressHairAndLipstick) {
    this->LoadLook();
    auto& look = this->look();
    look.battle.DressUpOpponent();
    // Each worn category adds 10 to the total of its round: dress and hair make 20, lipstick makes
    // 10, and no jewellery is worn at the start.
    EXPECT_EQ(look.battle.dressingTotalRank, 20);
    EXPECT_EQ(look.battle.makeupTotalRank, 10);
    EXPECT_EQ(look.battle.jewelleryTotalRank, 0);
    EXPECT_EQ(this->ShownOutfitImages(), 3);
    EXPECT_TRUE(this->OpponentLayerNamed("oppodressImage")->gameObject().activeSelf());
    EXPECT_TRUE(this->OpponentLayerNamed("oppohairImage")->gameObject().activeSelf());
    EXPECT_TRUE(this->OpponentLayerNamed("oppolipstickImage")->gameObject().activeSelf());
    // Five items a category: every draw ranks 1 to 5.
    EXPECT_GE(look.battle.opDressingRank, 2);
    EXPECT_LE(look.battle.opDressingRank, 10);
    EXPECT_GE(look.battle.opMakeupRank, 1);
    EXPECT_LE(look.battle.opMakeupRank, 5);
    EXPECT_EQ(look.battle.opJewelleryRank, 0);
}

TYPED_TEST(EveryLookOpponent, NothingWornDressesHerInNothing) {
    this->LoadLook();
    this->WearOnly({}, 0);
    this->look().battle.DressUpOpponent();
    EXPECT_EQ(this->ShownOutfitImages(), 0);
    EXPECT_EQ(this->look().battle.dressingTotalRank + this->look().battle.makeupTotalRank + this->look().battle.jewelleryTotalRank, 0);
}

TYPED_TEST(EveryLookOpponent, TheDrawnPictureAndTheScoreComeFromTheSamePosition) {
    // Thirty dresses instead of the usual five, set before LoadLook because the scene is built
    // there. More positions give the comparison of picture and score more to tell apart.
    this->itemCounts[0] = 30;
    this->LoadLook();
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        auto& look = this->look();
        // Zeroed for each seed, so that the value read below belongs to this draw alone.
        look.battle.opDressingRank = 0;
        this->WearOnly({"DressRank"}, 1);
        look.battle.DressUpOpponent();
        const std::string picture = this->OpponentLayerNamed("oppodressImage")->sprite.name;
        // The position is the number after the first hyphen: a name ending in -17 gives 17. A
        // sprite name without that form makes stoi throw or fails the comparison on the next line.
        const int position = std::stoi(picture.substr(picture.find('-') + 1));
        EXPECT_EQ(picture, SpriteName(0, position));
        // The score is recomputed from the position read out of the picture, so drawing picture
        // and score separately would show up as a mismatch for some seed.
        EXPECT_EQ(look.battle.opDressingRank, TypeParam::GetRank(position, 30));
        EXPECT_GE(look.battle.opDressingRank, 1);
        EXPECT_LE(look.battle.opDressingRank, 10);
    }
}

TYPED_TEST(EveryLookOpponent, AMissingImageOnlySkipsThePicture) {
    // The edit must be set before LoadLook, which builds the look it changes. Only the hair image
    // is taken away; the hair rank stays as it was.
    this->edit = [](TypeParam& look) { looktest::OpponentLayerOf(look, "oppohairImage") = nullptr; };
    this->LoadLook();
    this->look().battle.DressUpOpponent();
    // Hair still scores its 10, giving 20 with the dress, while the images shown drop from three
    // to two.
    EXPECT_EQ(this->look().battle.dressingTotalRank, 20);
    EXPECT_EQ(this->ShownOutfitImages(), 2);
    EXPECT_FALSE(this->Logged("failed"));
}

TEST(RankValue, CountsANotWornCategoryAsZero) {
    // The not-worn marker -1 must not lower a sum, so it counts as 0, the same as rank 0; positive
    // ranks pass through unchanged.
    EXPECT_EQ(LookBattle::GetRankValue(-1), 0);
    EXPECT_EQ(LookBattle::GetRankValue(0), 0);
    EXPECT_EQ(LookBattle::GetRankValue(7), 7);
}

// Which round a worn category adds 10 to, per look, with the player's rank field that decides it.
enum Round { DressUp, MakeUp, Jewellery };
// One row of a look's table: the player's rank field, the opponent image it switches on and the
// round that gets the points. Both names are looked up as text, so they must match the look's own
// spelling, as in the lower-case glassesRank.
template <class Look>
struct OpponentRoundCase {
    std::string_view worn;
    std::string_view image;
    // Used as an index into the totals array in CheckOpponentRounds, so the order of the
    // enumerators and of that array must stay the same.
    Round round;
};

// Wears one category at a time and dresses the opponent, then checks that 10 points went to the
// expected round, none to the other two, and that the image was switched on.
template <class Look>
void CheckOpponentRounds(Look& look, const std::vector<OpponentRoundCase<Look>>& cases) {
    for (const auto& c : cases) {
        looktest::SetAllRanks(look, -1);
        look.RankNamed(c.worn) = 1;
        // The rows share one look, so totals left by the row before would be read as points of
        // this one.
        look.battle.dressingTotalRank = look.battle.makeupTotalRank = look.battle.jewelleryTotalRank = 0;
        // Hidden first, so that finding it active afterwards proves this pass showed it.
        looktest::OpponentLayerOf(look, c.image)->gameObject().SetActive(false);
        look.battle.DressUpOpponent();
        const int totals[] = {look.battle.dressingTotalRank, look.battle.makeupTotalRank, look.battle.jewelleryTotalRank};
        // For the HairRank row, whose round is DressUp, the totals must be 10, 0, 0. The address
        // difference gives the row's index in the table for the failure message.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(totals[r], r == c.round ? 10 : 0) << "case " << (&c - cases.data());
        EXPECT_TRUE(looktest::OpponentLayerOf(look, c.image)->gameObject().activeSelf()) << "case " << (&c - cases.data());
    }
}

class LehngaOpponent : public LookSceneTest<IndianLehngaLook> {};
TEST_F(LehngaOpponent, EachWornCategoryScoresInItsRound) {
    using L = IndianLehngaLook;
    LoadLook();
    // The image does not always follow from the rank's name: here EyeBrowRank switches on
    // OppoDupattaImage, and it scores as make-up. MalaRank counts for dressing, while BindiRank
    // counts as jewellery.
    CheckOpponentRounds<L>(look(),
                           {{"DressRank", "oppodressImage", DressUp},
                            {"HairRank", "oppohairImage", DressUp},
                            {"BangelsRank", "oppobangelImage", Jewellery},
                            {"MathaPattiRank", "oppomathaPatiImage", Jewellery},
                            {"EarRingsRank", "oppoearRingImage", Jewellery},
                            {"EyeBrowRank", "OppoDupattaImage", MakeUp},
                            {"EyeShadesRank", "oppoeyeShadesImage", MakeUp},
                            {"LipstickRank", "oppolipstickImage", MakeUp},
                            {"MehndiRank", "oppomehndiImage", MakeUp},
                            {"NeckLaceRank", "opponeckLaceImage", Jewellery},
                            {"NoseRingRank", "oppNosering", Jewellery},
                            {"ShoesRank", "opposhoesImage", DressUp},
                            {"JhumkaRank", "OppoJhumka", Jewellery},
                            {"MalaRank", "oppoMalaImage", DressUp},
                            {"MangalsutterRank", "OppoMangalsuttarImage", Jewellery},
                            {"BindiRank", "oppobindiImage", Jewellery}});
}

class SareeOpponent : public LookSceneTest<SarheeDressUp> {};
TEST_F(SareeOpponent, EachWornCategoryScoresInItsRound) {
    using L = SarheeDressUp;
    LoadLook();
    // The rows match the first thirteen of the lehnga table except for EyeBrowRank, which here
    // switches on oppoeyeBrowImage, so the tables can't simply be swapped.
    CheckOpponentRounds<L>(look(),
                           {{"DressRank", "oppodressImage", DressUp},
                            {"HairRank", "oppohairImage", DressUp},
                            {"BangelsRank", "oppobangelImage", Jewellery},
                            {"MathaPattiRank", "oppomathaPatiImage", Jewellery},
                            {"EarRingsRank", "oppoearRingImage", Jewellery},
                            {"EyeBrowRank", "oppoeyeBrowImage", MakeUp},
                            {"EyeShadesRank", "oppoeyeShadesImage", MakeUp},
                            {"LipstickRank", "oppolipstickImage", MakeUp},
                            {"MehndiRank", "oppomehndiImage", MakeUp},
                            {"NeckLaceRank", "opponeckLaceImage", Jewellery},
                            {"NoseRingRank", "oppNosering", Jewellery},
                            {"ShoesRank", "opposhoesImage", DressUp},
                            {"JhumkaRank", "OppoJhumka", Jewellery}});
}

class ModernOpponent : public LookSceneTest<MordranLook> {};
TEST_F(ModernOpponent, EachWornCategoryScoresInItsRound) {
    using L = MordranLook;
    LoadLook();
    // In this look TopRank and BlushOnRank both score in the jewellery round, and TopRank worn
    // alone does show the opponent's top. The next test covers the top worn together with shorts.
    CheckOpponentRounds<L>(look(),
                           {{"DressRank", "oppodressImage", DressUp},
                            {"HairRank", "oppohairImage", DressUp},
                            {"BangelsRank", "oppobangelImage", Jewellery},
                            {"EarRingsRank", "oppoearRingImage", Jewellery},
                            {"EyeShadesRank", "oppoeyeShadesImage", MakeUp},
                            {"LipstickRank", "oppolipstickImage", MakeUp},
                            {"NeckLaceRank", "opponeckLaceImage", Jewellery},
                            {"ShoesRank", "opposhoesImage", DressUp},
                            {"TopRank", "OppoTopImage", Jewellery},
                            {"BlushOnRank", "OppoBlushOnImage", Jewellery}});
}

// Putting on both a top and shorts gives the opponent neither, and the top does not add the 10
// jewellery points that it adds when worn alone.
TEST_F(ModernOpponent, TopsAndShortsGiveHerNoTopAndNoShorts) {
    edit = [](MordranLook& look) {
        auto& shorts = look.battle.OpponentMover->gameObject().AddChild("OppoShortsImage");
        shorts.SetActive(false);
        // The shorts image goes into spareImages, which the last check reads through front(); that
        // works as long as nothing else was put in the list before it.
        look.battle.oppElements.spareImages.push_back(&shorts.AddComponent<engine::Image>());
    };
    LoadLook();
    // Goes through the player's own way of putting on an item instead of writing the ranks, so
    // whatever that step does to the other categories is part of the test.
    PutOn(static_cast<int>(MordranLookSelectedItem::Top), 1);
    PutOn(static_cast<int>(MordranLookSelectedItem::Shorts), 1);
    look().battle.DressUpOpponent();
    EXPECT_FALSE(OpponentLayerNamed("OppoTopImage")->gameObject().activeSelf());
    EXPECT_FALSE(opponent().spareImages.front()->gameObject().activeSelf());
    EXPECT_EQ(look().battle.jewelleryTotalRank, 0);
}

class CasualOpponent : public LookSceneTest<CasualLook> {};
TEST_F(CasualOpponent, EachWornCategoryScoresInItsRound) {
    using L = CasualLook;
    LoadLook();
    // BouquetRank scores as make-up and glassesRank as jewellery in this look.
    CheckOpponentRounds<L>(look(),
                           {{"DressRank", "oppodressImage", DressUp},
                            {"HairRank", "oppohairImage", DressUp},
                            {"BangelsRank", "oppobangelImage", Jewellery},
                            {"glassesRank", "OppoglassesImage", Jewellery},
                            {"EarRingsRank", "oppoearRingImage", Jewellery},
                            {"BouquetRank", "OppoBouquetImage", MakeUp},
                            {"EyeShadesRank", "oppoeyeShadesImage", MakeUp},
                            {"LipstickRank", "oppolipstickImage", MakeUp},
                            {"NeckLaceRank", "opponeckLaceImage", Jewellery},
                            {"ShoesRank", "opposhoesImage", DressUp}});
}

}  // namespace
