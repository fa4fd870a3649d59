// Category navigation and dressing: view positions, the shared highlight, put-on rules,
// readiness and take-off, for every look.
#include <set>

#include <gtest/gtest.h>

#include "look_scene_fixture.h"

namespace {

using looktest::LookSceneTest;
using looktest::Near;
using looktest::SpriteName;

// Where the model stands for categories that need the whole body in view; Expected lists the ones
// that use the close-up instead.
const glm::vec3 kFullFigure{-230.0f, -150.0f, 200.0f};
const glm::vec3 kCloseUp{-50.0f, -550.0f, -1000.0f};

// What every look says about its categories, written out by name.
template <class Look>
struct Expected;

// The general template has no body, so a look added to the typed tests without its own
// specialisation does not compile.
template <>
struct Expected<IndianLehngaLook> {
    using C = IndianLehngaSelectedItem;
    // Categories missing from this set are expected at the full figure. Dupatta, mangalsutar and
    // mala belong to the close-up here.
    static std::set<C> CloseUp() {
        return {C::Hair,     C::MathaPatti, C::EarRings, C::Bindi,   C::EyeShades,   C::Lipstick,
                C::NeckLace, C::NoseRing,   C::Dupatta,  C::mangalsutar, C::mala};
    }
    // The category that MakeUp(0) opens. It is named per look because its number depends on that
    // look's own enum.
    static constexpr C kMakeUpTab = C::Bangels;
    static constexpr int kCategories = 17;
};
template <>
struct Expected<SarheeDressUp> {
    using C = SarheeDressUpSelectedItems;
    // This look has EyeBrow in the close-up, a category that the other three sets do not name.
    static std::set<C> CloseUp() {
        return {C::Hair, C::MathaPatti, C::EarRings, C::EyeBrow, C::EyeShades, C::Lipstick, C::NeckLace, C::NoseRing};
    }
    static constexpr C kMakeUpTab = C::Bangels;
    static constexpr int kCategories = 14;
};
template <>
struct Expected<MordranLook> {
    using C = MordranLookSelectedItem;
    static std::set<C> CloseUp() { return {C::Hair, C::EarRings, C::BlushOn, C::EyeShades, C::Lipstick, C::NeckLace}; }
    static constexpr C kMakeUpTab = C::Bangels;
    // Must be changed together with the look's enum, since the first dressing test compares it
    // with the number of categories found.
    static constexpr int kCategories = 12;
};
template <>
struct Expected<CasualLook> {
    using C = CasualLookSelectedItem;
    static std::set<C> CloseUp() { return {C::Hair, C::Glasses, C::EarRings, C::EyeShades, C::Lipstick, C::NeckLace}; }
    static constexpr C kMakeUpTab = C::Bangels;
    static constexpr int kCategories = 11;
};

// The tests below run once for each look and touch only categories that every look has, or go
// through them by number.
template <class Look>
class EveryLookDressing : public LookSceneTest<Look> {};
// The value of a category of the look under test, by its name.
#define CATEGORY(name) static_cast<int>(TypeParam::SelectedItem::name)
TYPED_TEST_SUITE(EveryLookDressing, looktest::AllLooks);

TYPED_TEST(EveryLookDressing, EachCategoryMovesTheModelToItsViewInHalfASecond) {
    this->LoadLook();
    // Stops here on a mismatch, before the loop uses category numbers that the expectations do not
    // cover.
    ASSERT_EQ(this->CategoryCount(), Expected<TypeParam>::kCategories);
    const auto closeUp = Expected<TypeParam>::CloseUp();
    for (int c = 0; c < this->CategoryCount(); ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        const glm::vec3 target = closeUp.count(static_cast<typename TypeParam::SelectedItem>(c)) ? kCloseUp : kFullFigure;
        // Start from the other stand, so that every choice is a visible move.
        this->Model().transform.localPosition = target == kCloseUp ? kFullFigure : kCloseUp;
        this->look().SelectedCatagory(c);
        EXPECT_EQ(this->Value(this->look().selectedItem), c);
        EXPECT_TRUE(this->Scroller(c).activeSelf());
        this->Run(0.25);
        // Half way through the half second the model must still be on its way, so a jump to the
        // target fails as well as a move that is too slow.
        EXPECT_FALSE(looktest::Near(this->Model().transform.localPosition, target));
        // The move is complete after this, so no running tween disturbs the stand that the next
        // round of the loop sets by hand.
        this->Run(0.25);
        EXPECT_TRUE(looktest::Near(this->Model().transform.localPosition, target));
    }
}

TYPED_TEST(EveryLookDressing, ChoosingACategoryShowsOnlyItsStripAndHighlightsOnlyItsTab) {
    this->LoadLook();
    // Takes the last category, as far as possible from the dress strip that is open after the
    // start.
    const int c = this->CategoryCount() - 1;
    this->look().SelectedCatagory(c);
    for (int k = 0; k < this->CategoryCount(); ++k) {
        EXPECT_EQ(this->Scroller(k).activeSelf(), k == c);
        // The pictures are compared tab by tab, as each tab has its own pair of selected and
        // default pictures.
        const engine::Sprite expected = k == c ? this->look().CatagorySelectedSprites[k] : this->look().CatagoryDefaultSprites[k];
        EXPECT_EQ(this->look().CatagoryImage[k]->sprite, expected);
    }
    EXPECT_EQ(engine::AudioSource::Played().back(), "Look/CategorySFX");
}

TYPED_TEST(EveryLookDressing, TheMakeUpTabOpensTheBanglesAndTheDressUpTabTheDress) {
    this->LoadLook();
    auto& look = this->look();
    const int bangles = static_cast<int>(Expected<TypeParam>::kMakeUpTab);
    // Moves away from the dress first, so that both tab changes below have something to change.
    look.SelectedCatagory(1);
    look.MakeUp(0);
    EXPECT_EQ(this->Value(look.selectedItem), bangles);
    for (int k = 0; k < this->CategoryCount(); ++k) {
        EXPECT_EQ(this->Scroller(k).activeSelf(), k == bangles);
        // Even the bangles' own tab stays on its default picture: opening a category through
        // MakeUp shows its strip without highlighting a tab.
        EXPECT_EQ(look.CatagoryImage[k]->sprite, look.CatagoryDefaultSprites[k]);
    }
    EXPECT_TRUE(this->ui().MakeUpScrolleers->activeSelf());
    EXPECT_FALSE(this->ui().DressUpScroller->activeSelf());

    look.MakeUp(1);
    EXPECT_EQ(this->Value(look.selectedItem), 0);
    EXPECT_TRUE(this->Scroller(0).activeSelf());
    EXPECT_FALSE(this->Scroller(bangles).activeSelf());
    EXPECT_FALSE(this->ui().MakeUpScrolleers->activeSelf());
    EXPECT_TRUE(this->ui().DressUpScroller->activeSelf());
    this->Run(0.5);
    // The model must end at the full figure, although the bangles were open just before, because
    // the dress belongs to that view.
    EXPECT_TRUE(Near(this->Model().transform.localPosition, kFullFigure));
}

TYPED_TEST(EveryLookDressing, AnyOtherTabValueOnlyResetsTheTabsAndStrips) {
    this->LoadLook();
    this->look().SelectedCatagory(1);
    this->look().MakeUp(2);
    // The category stays at 1 although its strip is now hidden like the others, so an open strip
    // cannot be inferred from selectedItem alone.
    EXPECT_EQ(this->Value(this->look().selectedItem), 1);
    for (int k = 0; k < this->CategoryCount(); ++k) EXPECT_FALSE(this->Scroller(k).activeSelf());
}

// The highlight of a strip marks what the model wears from it, or nothing; the position
// last clicked in another strip plays no part.
TYPED_TEST(EveryLookDressing, TheHighlightFollowsWhatIsWornInEachStrip) {
    this->LoadLook();
    const int bangles = CATEGORY(Bangels);
    const int earRings = CATEGORY(EarRings);
    // Lists each highlighted position instead of the first one found, so two highlights in one
    // strip would show up as a failure. Strips have five buttons here.
    const auto highlighted = [this](int c) {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (this->Item(c, i).btnBG->sprite.name == "selected") on.push_back(i);
        return on;
    };
    this->PutOn(bangles, 3);
    EXPECT_EQ(highlighted(bangles), std::vector<int>{3});
    this->look().SelectedCatagory(earRings);
    // Position 3 was clicked last, but in the bangles strip. Painting by that shared index would
    // highlight an ear ring that nobody wears.
    EXPECT_EQ(highlighted(earRings), std::vector<int>{});
    this->PutOn(earRings, 1);
    EXPECT_EQ(highlighted(earRings), std::vector<int>{1});
    // Takes off the ear rings, as theirs is the current category. The bangles stay on, which the
    // last check relies on.
    this->look().UneuipItem();
    this->look().SelectedCatagory(earRings);
    EXPECT_EQ(highlighted(earRings), std::vector<int>{}) << "taken off, so worn no more";
    this->look().SelectedCatagory(bangles);
    EXPECT_EQ(highlighted(bangles), std::vector<int>{3});
}

TYPED_TEST(EveryLookDressing, APutOnSetsTheRankAndWearsThePicture) {
    this->itemCounts[0] = 12;
    this->LoadLook();
    this->PutOn(0, 11);
    // Position 11 of 12 has a step of 1 and would give 12, so the rank is cut to 10.
    EXPECT_EQ(this->look().RankNamed("DressRank"), 10);
    EXPECT_TRUE(this->look().ReadinessNamed("IsDressTrue"));
    EXPECT_EQ(this->Layer(0).sprite.name, SpriteName(0, 11));
    EXPECT_EQ(this->look().ItemPartical->playCount(), 1);
    // Clicking it again wears it again.
    this->PutOn(0, 11);
    EXPECT_EQ(this->look().RankNamed("DressRank"), 10);
    // The effect plays for each click, even when the same item is already worn.
    EXPECT_EQ(this->look().ItemPartical->playCount(), 2);
}

TYPED_TEST(EveryLookDressing, TheBackgroundSetsNoRank) {
    this->LoadLook();
    auto& look = this->look();
    std::vector<int> before;
    // Reads the ranks of this look before and after, so a background that wrote into some other
    // category's rank would be caught too.
    for (const std::string_view rank : this->RankNames()) before.push_back(look.RankNamed(rank));
    const int background = CATEGORY(BackGround);
    this->PutOn(background, 4);
    EXPECT_EQ(this->Layer(background).sprite.name, SpriteName(background, 4));
    std::vector<int> after;
    for (const std::string_view rank : this->RankNames()) after.push_back(look.RankNamed(rank));
    EXPECT_EQ(after, before);
}

TYPED_TEST(EveryLookDressing, AClickPastTheStripOrWithoutAPictureWearsNothing) {
    // Position 3 still has a button but no picture. That is enough to refuse the put-on.
    this->edit = [](TypeParam& look) { look.itemSprites[CATEGORY(Hair)].resize(2); };
    this->LoadLook();
    auto& look = this->look();
    const int hair = CATEGORY(Hair);
    this->PutOn(hair, 3);
    // The rank is still the 1 from the start; a put-on at position 3 would have made it 4.
    EXPECT_EQ(look.RankNamed("HairRank"), 1);
    EXPECT_FALSE(look.ReadinessNamed("IsHairTrue"));
    EXPECT_EQ(look.ItemPartical->playCount(), 0);
    // A position the current strip does not have: only the sound, repaint and coins.
    look.selectedIndex = 9;
    look.SelectItem(9);
    // Position 9 is past the five buttons, so tempItem is not moved and still points to the button
    // clicked before.
    EXPECT_EQ(look.tempItem.get(), &this->Item(hair, 3));
}

// The four readiness categories put on in every order: the ready control appears with the
// put-on that completes them, and not before.
TYPED_TEST(EveryLookDressing, TheReadyControlAppearsWithTheLastReadinessPutOn) {
    std::vector<int> order = {CATEGORY(Dress), CATEGORY(Hair), CATEGORY(Bangels), CATEGORY(NeckLace)};
    // Sorting comes first because std::next_permutation stops after the last order in sequence.
    // From an unsorted start it would skip some of the 24 orders.
    std::sort(order.begin(), order.end());
    do {
        SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]) +
                     std::to_string(order[3]));
        // Loads the scene anew for each order, so that the readiness flags of the round before do
        // not carry over.
        this->LoadLook();
        // Other put-ons in between change nothing.
        this->PutOn(CATEGORY(Lipstick), 1);
        for (std::size_t k = 0; k < order.size(); ++k) {
            // Checked before each of the four put-ons, so it also covers the moment when three of
            // them are done.
            EXPECT_FALSE(this->ui().sheIsReady->activeSelf());
            this->PutOn(order[k], 2);
        }
        EXPECT_TRUE(this->ui().sheIsReady->activeSelf());
        // Hidden by hand to show that the control is set again on later put-ons. The readiness
        // flags stay true, so even a lipstick, which is not one of the four, brings it back.
        this->ui().sheIsReady->SetActive(false);
        this->PutOn(CATEGORY(Lipstick), 2);
        EXPECT_TRUE(this->ui().sheIsReady->activeSelf());
    } while (std::next_permutation(order.begin(), order.end()));
}

TYPED_TEST(EveryLookDressing, TakeOffHidesTheLayerOfFiveCategoriesOnly) {
    this->LoadLook();
    // For a category outside this set a take-off still hides the take-off button but leaves the
    // picture on the model.
    const std::set<int> takeOff = {CATEGORY(Bangels), CATEGORY(EarRings), CATEGORY(EyeShades),
                                   CATEGORY(NeckLace), CATEGORY(Shoes)};
    for (int c = 0; c < this->CategoryCount(); ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        this->PutOn(c, 1);
        auto& look = this->look();
        const std::string_view rank = this->Row(c).rank;
        // A category may have no rank, as the background does. Its name is then empty and must not
        // be looked up.
        const int rankBefore = rank.empty() ? 0 : look.RankNamed(rank);
        // Shown by hand in each round, so that the check below sees it being hidden and not merely
        // still hidden.
        this->ui().unEquip->SetActive(true);
        look.UneuipItem();
        EXPECT_FALSE(this->ui().unEquip->activeSelf());
        EXPECT_EQ(this->Layer(c).gameObject().activeSelf(), !takeOff.count(c));
        if (!rank.empty()) {
            // Taking an item off hides its layer and leaves the rank as it was, so a rank does not
            // tell whether the item is still worn.
            EXPECT_EQ(look.RankNamed(rank), rankBefore);
        }
    }
    // Bangles and necklace were both put on and taken off above. Their readiness flags stay set,
    // so a take-off does not undo progress towards the ready control.
    EXPECT_TRUE(this->look().ReadinessNamed("IsBangleTrue") && this->look().ReadinessNamed("IsNecklacetrue"));
}

TYPED_TEST(EveryLookDressing, ATabBeyondTheCategoriesHighlightsItAndKeepsTheCategory) {
    this->edit = [](TypeParam& look) {
        auto& tab = look.gameObject().AddChild("extraTab").template AddComponent<engine::Image>();
        // The tab and its two pictures are added together because all three lists are read with
        // the same index.
        look.CatagoryImage.push_back(&tab);
        look.CatagoryDefaultSprites.push_back("extra");
        look.CatagorySelectedSprites.push_back("extra-on");
    };
    this->LoadLook();
    this->look().SelectedCatagory(1);
    // The count is one past the last category and so the index of the extra tab. It gets its
    // highlight, but there is no strip to show and no category to change to.
    this->look().SelectedCatagory(this->CategoryCount());
    EXPECT_EQ(this->Value(this->look().selectedItem), 1);
    EXPECT_EQ(this->look().CatagoryImage.back()->sprite.name, "extra-on");
    for (int k = 0; k < this->CategoryCount(); ++k) EXPECT_FALSE(this->Scroller(k).activeSelf());
    // A value outside every tab array is taken as no tab at all.
    this->look().SelectedCatagory(-1);
    this->look().SelectedCatagory(99);
    // Both -1 and 99 must return without reading the tab lists, and the category chosen earlier
    // stays.
    EXPECT_EQ(this->Value(this->look().selectedItem), 1);
}

// ---------------------------------------------------------------- each look's own rules

class LehngaDressing : public LookSceneTest<IndianLehngaLook> {
protected:
    using C = IndianLehngaSelectedItem;
    static int V(C c) { return static_cast<int>(c); }
};

TEST_F(LehngaDressing, MathaPattiAndBindiHideEachOther) {
    LoadLook();
    PutOn(V(C::Bindi), 2);
    PutOn(V(C::MathaPatti), 3);
    // Putting on the matha patti hides the bindi's layer but does not clear its rank: below,
    // BindiRank is still 3 from position 2.
    EXPECT_FALSE(LayerNamed("bindiImage").gameObject().activeSelf());
    EXPECT_EQ(look().RankNamed("MathaPattiRank"), 4);
    EXPECT_EQ(look().RankNamed("BindiRank"), 3);
    // Works the other way round as well, and shows the bindi's own layer again after it was
    // hidden. The matha patti keeps rank 4 while out of sight.
    PutOn(V(C::Bindi), 0);
    EXPECT_FALSE(LayerNamed("MathaPattiImage").gameObject().activeSelf());
    EXPECT_TRUE(LayerNamed("bindiImage").gameObject().activeSelf());
    EXPECT_EQ(look().RankNamed("MathaPattiRank"), 4);
}

TEST_F(LehngaDressing, TheDupattaRanksInTheEyebrowField) {
    LoadLook();
    PutOn(V(C::Dupatta), 4);
    // This look stores the dupatta's rank under the eyebrow name. Position 4 of five gives 5; code
    // that reads EyeBrowRank here gets the dupatta.
    EXPECT_EQ(look().RankNamed("EyeBrowRank"), 5);
}

TEST_F(LehngaDressing, TheNecklaceMalaAndMangalsutraKeepTheirOwnRanks) {
    LoadLook();
    PutOn(V(C::mala), 1);
    PutOn(V(C::mangalsutar), 2);
    EXPECT_EQ(look().RankNamed("MalaRank"), 2);
    EXPECT_EQ(look().RankNamed("MangalsutterRank"), 3);
    // Still -1: the mala and the mangalsutar lie at the neck too but must not write into the
    // necklace's rank.
    EXPECT_EQ(look().RankNamed("NeckLaceRank"), -1);
}

class SareeStart : public LookSceneTest<SarheeDressUp> {};

TEST_F(SareeStart, ADressStripHiddenInTheSceneGivesNoDresses) {
    // Hides the strip before the start. Its buttons then count as hidden, so the look finds no
    // dresses and records no locks for them.
    edit = [](SarheeDressUp& look) { look.scrollers[0]->SetActive(false); };
    LoadLook();
    EXPECT_TRUE(Items(0).empty());
    EXPECT_TRUE(Locks(0).empty());
    // The start must not show the strip again, although the dress is the category it begins with.
    EXPECT_FALSE(ScrollerNamed("dressScroller").activeSelf());
    EXPECT_EQ(Items(1).size(), 5u);
}

TEST_F(SareeStart, MathaPattiIsWornWithoutHidingAnything) {
    LoadLook();
    const int mathaPatti = static_cast<int>(SarheeDressUpSelectedItems::MathaPatti);
    PutOn(mathaPatti, 2);
    EXPECT_EQ(look().RankNamed("MathaPattiRank"), 3);
    // Unlike in the lehnga look, no layer gives way to the matha patti here, so each of them must
    // still be visible.
    for (int c = 0; c < CategoryCount(); ++c) EXPECT_TRUE(Layer(c).gameObject().activeSelf()) << c;
}

class ModernDressing : public LookSceneTest<MordranLook> {
protected:
    using C = MordranLookSelectedItem;
    static int V(C c) { return static_cast<int>(c); }
};

TEST_F(ModernDressing, ATopReplacesTheDressAndRanksAgainstTheDresses) {
    // The strips get different lengths so that a rank reckoned against the wrong one gives another
    // number.
    itemCounts[V(C::Dress)] = 20;
    itemCounts[V(C::Top)] = 5;
    LoadLook();
    PutOn(V(C::Dress), 6);
    EXPECT_TRUE(LayerNamed("dressImage").gameObject().activeSelf());
    EXPECT_FALSE(LayerNamed("TopImage").gameObject().activeSelf());
    EXPECT_FALSE(LayerNamed("ShortsImage").gameObject().activeSelf());
    // With 20 dresses the step is 2, so position 6 gives 6 / 2 + 1 = 4.
    EXPECT_EQ(look().RankNamed("DressRank"), 4);

    PutOn(V(C::Top), 4);
    EXPECT_FALSE(LayerNamed("dressImage").gameObject().activeSelf());
    EXPECT_TRUE(LayerNamed("TopImage").gameObject().activeSelf());
    // A top brings the shorts with it, as the two together replace the dress.
    EXPECT_TRUE(LayerNamed("ShortsImage").gameObject().activeSelf());
    // Position 4 of 20 dresses, not of 5 tops.
    EXPECT_EQ(look().RankNamed("DressRank"), 3);
    EXPECT_EQ(look().RankNamed("TopRank"), -1);
    EXPECT_TRUE(look().ReadinessNamed("IsDressTrue"));
}

TEST_F(ModernDressing, ShortsCountAsTheDressToo) {
    itemCounts[V(C::Dress)] = 30;
    LoadLook();
    PutOn(V(C::Shorts), 4);
    // With 30 dresses the step is 3, so position 4 gives 4 / 3 + 1 = 2 in whole numbers.
    EXPECT_EQ(look().RankNamed("DressRank"), 2);
    EXPECT_EQ(look().RankNamed("ShortsRank"), -1);
    EXPECT_TRUE(look().ReadinessNamed("IsDressTrue"));
    EXPECT_FALSE(LayerNamed("dressImage").gameObject().activeSelf());
    // The shorts bring the top into view, just as a top brings the shorts.
    EXPECT_TRUE(LayerNamed("TopImage").gameObject().activeSelf());
}

TEST_F(ModernDressing, TheMakeUpTabOpensValueFour) {
    LoadLook();
    look().MakeUp(0);
    // Pins the enum's number itself, which the typed test does not, since that one compares by
    // name.
    EXPECT_EQ(static_cast<int>(look().selectedItem), 4);
    EXPECT_TRUE(ScrollerNamed("BangelsScroller").activeSelf());
}

class CasualDressing : public LookSceneTest<CasualLook> {};

TEST_F(CasualDressing, GlassesSetTheirOwnRankAndLeaveTheNecklace) {
    LoadLook();
    PutOn(static_cast<int>(CasualLookSelectedItem::Glasses), 3);
    // Position 3 of five gives rank 4. The necklace field must stay at -1, as the two are separate
    // categories in this look.
    EXPECT_EQ(look().RankNamed("glassesRank"), 4);
    EXPECT_EQ(look().RankNamed("NeckLaceRank"), -1);
}

}  // namespace
