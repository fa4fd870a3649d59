// The opponent's outfit: drawn only where the player wears something, scored per round.
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "studio/look_scene_fixture.h"

namespace {

using looktest::LookSceneTest;
using looktest::SpriteName;

template <class Look>
class EveryLookOpponent : public LookSceneTest<Look> {
protected:
    void WearOnly(std::initializer_list<std::int32_t Look::*> worn, int rank) {
        for (const auto field : Look::Table().RankFields()) this->look().*field = -1;
        for (const auto field : worn) this->look().*field = rank;
    }
    int ShownOutfitImages() {
        int shown = 0;
        for (const auto& row : Look::Table().OpponentRows())
            if (const auto& image = this->opponent().*row.image) shown += image->gameObject().activeSelf();
        return shown;
    }
};
TYPED_TEST_SUITE(EveryLookOpponent, looktest::AllLooks);

TYPED_TEST(EveryLookOpponent, FromTheStartRanksSheWearsDressHairAndLipstick) {
    this->LoadLook();
    auto& look = this->look();
    look.DressUpOpponent();
    EXPECT_EQ(look.dressingTotalRank, 20);
    EXPECT_EQ(look.makeupTotalRank, 10);
    EXPECT_EQ(look.jewelleryTotalRank, 0);
    EXPECT_EQ(this->ShownOutfitImages(), 3);
    EXPECT_TRUE(this->opponent().oppodressImage->gameObject().activeSelf());
    EXPECT_TRUE(this->opponent().oppohairImage->gameObject().activeSelf());
    EXPECT_TRUE(this->opponent().oppolipstickImage->gameObject().activeSelf());
    // Five items a category: every draw ranks 1 to 5.
    EXPECT_GE(look.opDressingRank, 2);
    EXPECT_LE(look.opDressingRank, 10);
    EXPECT_GE(look.opMakeupRank, 1);
    EXPECT_LE(look.opMakeupRank, 5);
    EXPECT_EQ(look.opJewelleryRank, 0);
}

TYPED_TEST(EveryLookOpponent, NothingWornDressesHerInNothing) {
    this->LoadLook();
    this->WearOnly({}, 0);
    this->look().DressUpOpponent();
    EXPECT_EQ(this->ShownOutfitImages(), 0);
    EXPECT_EQ(this->look().dressingTotalRank + this->look().makeupTotalRank + this->look().jewelleryTotalRank, 0);
}

TYPED_TEST(EveryLookOpponent, TheDrawnPictureAndTheScoreComeFromTheSamePosition) {
    this->itemCounts[0] = 30;
    this->LoadLook();
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        auto& look = this->look();
        look.opDressingRank = 0;
        this->WearOnly({&TypeParam::DressRank}, 1);
        look.DressUpOpponent();
        const std::string picture = this->opponent().oppodressImage->sprite.name;
        const int position = std::stoi(picture.substr(picture.find('-') + 1));
        EXPECT_EQ(picture, SpriteName(0, position));
        EXPECT_EQ(look.opDressingRank, TypeParam::GetRank(position, 30));
        EXPECT_GE(look.opDressingRank, 1);
        EXPECT_LE(look.opDressingRank, 10);
    }
}

TYPED_TEST(EveryLookOpponent, AMissingImageOnlySkipsThePicture) {
    this->edit = [](TypeParam& look) { look.oppElements.oppohairImage = nullptr; };
    this->LoadLook();
    this->look().DressUpOpponent();
    EXPECT_EQ(this->look().dressingTotalRank, 20);
    EXPECT_EQ(this->ShownOutfitImages(), 2);
    EXPECT_FALSE(this->Logged("failed"));
}

TEST(RankValue, CountsANotWornCategoryAsZero) {
    EXPECT_EQ(IndianLehngaLook::GetRankValue(-1), 0);
    EXPECT_EQ(IndianLehngaLook::GetRankValue(0), 0);
    EXPECT_EQ(IndianLehngaLook::GetRankValue(7), 7);
}

// Which round a worn category adds 10 to, per look, with the player's rank field that decides it.
enum Round { DressUp, MakeUp, Jewellery };
template <class Look>
struct OpponentRoundCase {
    std::int32_t Look::* worn;
    engine::Ref<engine::Image> Look::Opponent::* image;
    Round round;
};

template <class Look>
void CheckOpponentRounds(Look& look, const std::vector<OpponentRoundCase<Look>>& cases) {
    for (const auto& c : cases) {
        for (const auto field : Look::Table().RankFields()) look.*field = -1;
        look.*c.worn = 1;
        look.dressingTotalRank = look.makeupTotalRank = look.jewelleryTotalRank = 0;
        (look.oppElements.*c.image)->gameObject().SetActive(false);
        look.DressUpOpponent();
        const int totals[] = {look.dressingTotalRank, look.makeupTotalRank, look.jewelleryTotalRank};
        for (int r = 0; r < 3; ++r) EXPECT_EQ(totals[r], r == c.round ? 10 : 0) << "case " << (&c - cases.data());
        EXPECT_TRUE((look.oppElements.*c.image)->gameObject().activeSelf()) << "case " << (&c - cases.data());
    }
}

class LehngaOpponent : public LookSceneTest<IndianLehngaLook> {};
TEST_F(LehngaOpponent, EachWornCategoryScoresInItsRound) {
    using L = IndianLehngaLook;
    using O = IndianLehngaOpponent;
    LoadLook();
    CheckOpponentRounds<L>(look(),
                           {{&L::DressRank, &O::oppodressImage, DressUp},
                            {&L::HairRank, &O::oppohairImage, DressUp},
                            {&L::BangelsRank, &O::oppobangelImage, Jewellery},
                            {&L::MathaPattiRank, &O::oppomathaPatiImage, Jewellery},
                            {&L::EarRingsRank, &O::oppoearRingImage, Jewellery},
                            {&L::EyeBrowRank, &O::OppoDupattaImage, MakeUp},
                            {&L::EyeShadesRank, &O::oppoeyeShadesImage, MakeUp},
                            {&L::LipstickRank, &O::oppolipstickImage, MakeUp},
                            {&L::MehndiRank, &O::oppomehndiImage, MakeUp},
                            {&L::NeckLaceRank, &O::opponeckLaceImage, Jewellery},
                            {&L::NoseRingRank, &O::oppNosering, Jewellery},
                            {&L::ShoesRank, &O::opposhoesImage, DressUp},
                            {&L::JhumkaRank, &O::OppoJhumka, Jewellery},
                            {&L::MalaRank, &O::oppoMalaImage, DressUp},
                            {&L::MangalsutterRank, &O::OppoMangalsuttarImage, Jewellery},
                            {&L::BindiRank, &O::oppobindiImage, Jewellery}});
}

class SareeOpponent : public LookSceneTest<SarheeDressUp> {};
TEST_F(SareeOpponent, EachWornCategoryScoresInItsRound) {
    using L = SarheeDressUp;
    using O = SarheeDressUpOpponent;
    LoadLook();
    CheckOpponentRounds<L>(look(),
                           {{&L::DressRank, &O::oppodressImage, DressUp},
                            {&L::HairRank, &O::oppohairImage, DressUp},
                            {&L::BangelsRank, &O::oppobangelImage, Jewellery},
                            {&L::MathaPattiRank, &O::oppomathaPatiImage, Jewellery},
                            {&L::EarRingsRank, &O::oppoearRingImage, Jewellery},
                            {&L::EyeBrowRank, &O::oppoeyeBrowImage, MakeUp},
                            {&L::EyeShadesRank, &O::oppoeyeShadesImage, MakeUp},
                            {&L::LipstickRank, &O::oppolipstickImage, MakeUp},
                            {&L::MehndiRank, &O::oppomehndiImage, MakeUp},
                            {&L::NeckLaceRank, &O::opponeckLaceImage, Jewellery},
                            {&L::NoseRingRank, &O::oppNosering, Jewellery},
                            {&L::ShoesRank, &O::opposhoesImage, DressUp},
                            {&L::JhumkaRank, &O::OppoJhumka, Jewellery}});
}

class ModernOpponent : public LookSceneTest<MordranLook> {};
TEST_F(ModernOpponent, EachWornCategoryScoresInItsRound) {
    using L = MordranLook;
    using O = MordranLookLookOpponent;
    LoadLook();
    CheckOpponentRounds<L>(look(),
                           {{&L::DressRank, &O::oppodressImage, DressUp},
                            {&L::HairRank, &O::oppohairImage, DressUp},
                            {&L::BangelsRank, &O::oppobangelImage, Jewellery},
                            {&L::EarRingsRank, &O::oppoearRingImage, Jewellery},
                            {&L::EyeShadesRank, &O::oppoeyeShadesImage, MakeUp},
                            {&L::LipstickRank, &O::oppolipstickImage, MakeUp},
                            {&L::NeckLaceRank, &O::opponeckLaceImage, Jewellery},
                            {&L::ShoesRank, &O::opposhoesImage, DressUp},
                            {&L::TopRank, &O::OppoTopImage, Jewellery},
                            {&L::BlushOnRank, &O::OppoBlushOnImage, Jewellery}});
}

TEST_F(ModernOpponent, TopsAndShortsGiveHerNoTopAndNoShorts) {
    edit = [](MordranLook& look) {
        auto& shorts = look.OpponentMover->gameObject().AddChild("OppoShortsImage");
        shorts.SetActive(false);
        look.oppElements.OppoShortsImage = &shorts.AddComponent<engine::Image>();
    };
    LoadLook();
    PutOn(static_cast<int>(MordranLookSelectedItem::Top), 1);
    PutOn(static_cast<int>(MordranLookSelectedItem::Shorts), 1);
    look().DressUpOpponent();
    EXPECT_FALSE(opponent().OppoTopImage->gameObject().activeSelf());
    EXPECT_FALSE(opponent().OppoShortsImage->gameObject().activeSelf());
    EXPECT_EQ(look().jewelleryTotalRank, 0);
}

class CasualOpponent : public LookSceneTest<CasualLook> {};
TEST_F(CasualOpponent, EachWornCategoryScoresInItsRound) {
    using L = CasualLook;
    using O = CasualLookOpponent;
    LoadLook();
    CheckOpponentRounds<L>(look(),
                           {{&L::DressRank, &O::oppodressImage, DressUp},
                            {&L::HairRank, &O::oppohairImage, DressUp},
                            {&L::BangelsRank, &O::oppobangelImage, Jewellery},
                            {&L::glassesRank, &O::OppoglassesImage, Jewellery},
                            {&L::EarRingsRank, &O::oppoearRingImage, Jewellery},
                            {&L::BouquetRank, &O::OppoBouquetImage, MakeUp},
                            {&L::EyeShadesRank, &O::oppoeyeShadesImage, MakeUp},
                            {&L::LipstickRank, &O::oppolipstickImage, MakeUp},
                            {&L::NeckLaceRank, &O::opponeckLaceImage, Jewellery},
                            {&L::ShoesRank, &O::opposhoesImage, DressUp}});
}

}  // namespace
