/*
 * Loads a look's scene and compares the running controller with the look's own definition table
 * and with the content its test case declares. The typed suite repeats the tests for the types in
 * Looks. StartLook has to run before the helpers that read through the controller pointer; the
 * last test loads its scene by hand instead. One category index ties the data together: the same
 * number picks a table row, an item list, a lock list, a layer and a tab. The earlier tests check
 * data and references at the start, the later ones let time pass and press buttons.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "content/look_art_layout.h"
#include "core/look_plan.h"
#include "core/json_record_writer.h"
#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"
#include "game_content_fixture.h"
#include "look_cases.h"
#include "platform/input/input.h"
#include "platform/files/json.h"
#include "platform/headless/script.h"
#include "ads/simulated/simulated_advert_overlay.h"
#include "platform/engine/time.h"

namespace {

using contenttest::Looks;

// Case supplies two things: the controller type, as Case::Look, and a static Content() with the
// scene, the controller's object name and the expected categories. Because the base depends on
// Case, the tests reach these members through this->.
template <class Case>
class LookScenesTest : public contenttest::GameContentTest {
protected:
    using Look = typename Case::Look;

    // Returns void because ASSERT_NE leaves the function with a plain return. The scene must be
    // started before Find can see the controller's object.
    void StartLook() {
        Start(std::string(Case::Content().scene));
        controller = Find(std::string(Case::Content().controller))->template GetComponent<Look>();
        ASSERT_NE(controller, nullptr);
    }
    // The static definition is the one source for both accessors: table() gives the raw rows,
    // while plan() gives what LookPlan derives from them, such as ranks and the opponent's
    // dressing order.
    const LookDefinition& table() const { return Look::kDefinition; }
    const LookPlan& plan() const { return LookPlan::Of(Look::kDefinition); }
    int categories() const { return table().CategoryCount(); }
    ItemButtons& items(int c) { return controller->itemLists[static_cast<std::size_t>(c)]; }
    LockList& locks(int c) { return controller->Locks(c); }
    // Reads the file from the disk on each call, so a test compares what was really written and
    // not the record in memory.
    engine::Json savedFile() {
        std::ifstream in(dataDir / "SavedGame.json");
        std::stringstream text;
        text << in.rdbuf();
        return engine::Json::parse(text.str());
    }
    // The result is a screen point that ButtonAt, Raycast and the script's click command accept as
    // it is.
    static glm::vec2 centreOf(const engine::GameObject& o) { return engine::RectOf(*o.GetComponent<engine::Widget>()).centre; }
    // The press that lands at the centre of `o` reaches its own button.
    static bool pressable(const engine::GameObject& o) {
        // Compares pointers, so a different button lying over the centre makes this false even
        // when the object itself is active.
        return engine::Input::ButtonAt(centreOf(o)) == o.GetComponent<engine::Button>();
    }

    // Null until StartLook finds it. The component belongs to its object in the scene, so the
    // fixture never deletes it.
    Look* controller = nullptr;
};
// Instantiates each test below once per type in Looks; a new look joins the suite by being added
// to that list.
TYPED_TEST_SUITE(LookScenesTest, Looks);

TYPED_TEST(LookScenesTest, EveryCategoryHoldsTenToThirtyItemsAndOneHoldsTwentyOrMore) {
    this->StartLook();
    // Stops here on a mismatch, because the loop uses the controller's count to index the
    // content's categories.
    ASSERT_EQ(this->categories(), static_cast<int>(TypeParam::Content().categories.size()));
    // Tracks the longest strip over the whole look. Strips of 10, 12 and 20 items pass; 10, 12 and
    // 19 meet the limits one by one but fail the final check.
    int longest = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const int n = static_cast<int>(this->items(c).size());
        EXPECT_GE(n, 10) << c;
        EXPECT_LE(n, 30) << c;
        EXPECT_EQ(n, TypeParam::Content().categories[static_cast<std::size_t>(c)].items);
        longest = std::max(longest, n);
    }
    EXPECT_GE(longest, 20);
}

TYPED_TEST(LookScenesTest, TheFirstItemIsFreeAndTheOthersMixFreeCoinAndAdvertItems) {
    this->StartLook();
    int free = 0, coins = 0, video = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const auto& list = this->items(c);
        // An empty list must end the test before list[0] is read.
        ASSERT_FALSE(list.empty());
        EXPECT_FALSE(list[0]->isLocked) << c;
        for (const auto& item : list) {
            // The order of the branches decides the count. An unlocked item is free whatever its
            // unlock flags say, and a locked item with both flags counts as an advert item, so its
            // price is not checked.
            if (!item->isLocked) ++free;
            else if (item->videoUnlock) ++video;
            else if (item->coinsUnlock) {
                ++coins;
                // Both ends are allowed: a price of 100 or 3000 passes, 99 or 3001 fails.
                EXPECT_GE(item->requiredCoins, 100);
                EXPECT_LE(item->requiredCoins, 3000);
            } else {
                ADD_FAILURE() << "item locked with no way to unlock it in category " << c;
            }
        }
    }
    // The totals run over all categories, so a single category may lack one of the three kinds as
    // long as the look has it somewhere.
    EXPECT_GT(free, 0);
    EXPECT_GT(coins, 0);
    EXPECT_GT(video, 0);
}

TYPED_TEST(LookScenesTest, TheStartFillsAndSavesEveryLockListFromTheItemButtons) {
    this->StartLook();
    // The test has not asked for a save itself, so the file must already have been written by the
    // time the look has started.
    const engine::Json file = this->savedFile();
    for (int c = 0; c < this->categories(); ++c) {
        SCOPED_TRACE(c);
        const auto& list = this->items(c);
        const LockList& lockList = this->locks(c);
        // Equal sizes are required first, since the loop below uses the button count to index the
        // lock list.
        ASSERT_EQ(lockList.size(), list.size());
        // A first run takes the scene's default locks.
        const int n = static_cast<int>(list.size());
        // The expected lock depends on the position and on the strip's length, so n has to be the
        // real item count.
        for (int i = 0; i < n; ++i) EXPECT_EQ(lockList[static_cast<std::size_t>(i)], content::OfferAt(i, n).isLocked);
    }
    // The file holds the record as it is in memory, these lists with it.
    EXPECT_EQ(file, engine::Json::parse(JsonRecordWriter::ToText(SaveData::Instance())));
}

TYPED_TEST(LookScenesTest, EveryReferenceTheControllerNeedsIsFilled) {
    this->StartLook();
    auto& look = *this->controller;
    const auto& ui = look.uIElements;
    const auto& op = look.battle.oppElements;
    // Turning each reference into a bool lets fields of different types share one list and one
    // loop.
    for (bool present : {bool(look.TotalCoins), bool(look.CharactorMover), bool(look.battle.OpponentMover), bool(look.battle.CompareButton),
                         bool(look.battle.VoteScore), bool(look.battle.Confetti), bool(look.LoadingPanel), bool(look.fillBar),
                         bool(look.charfillbar), bool(look.battle.VsAnim), bool(look.coinsAdder), bool(look.ItemPartical),
                         bool(ui.aLLScrollers), bool(ui.MakeUpScrolleers), bool(ui.DressUpScroller), bool(ui.videoNotAvalible),
                         bool(ui.notEnoughPanel), bool(ui.CoinSlot), bool(ui.VideoSlot), bool(ui.LevelComplete), bool(ui.AdPenl),
                         bool(ui.unEquip), bool(ui.sheIsReady), bool(op.comparePanel), bool(op.GamePanel),
                         bool(op.JudgementPanel), bool(op.LetsStartBtn), bool(op.botImagevspanel), bool(op.botImageInAnim),
                         bool(op.BotInJudge), bool(op.IdTextvspanel), bool(op.BotIdTextAnim), bool(op.Comparetext),
                         bool(op.playerVoteText), bool(op.oppoVoteText)})
        EXPECT_TRUE(present);
    EXPECT_FALSE(look.battle.botSprites.empty());
    // The tab images set the size the other per-category lists are held to, and the loop indexes
    // them by category, hence the ASSERT.
    ASSERT_EQ(static_cast<int>(look.CatagoryImage.size()), this->categories());
    EXPECT_EQ(look.CatagoryDefaultSprites.size(), look.CatagoryImage.size());
    EXPECT_EQ(look.CatagorySelectedSprites.size(), look.CatagoryImage.size());
    for (int c = 0; c < this->categories(); ++c) {
        const auto at = static_cast<std::size_t>(c);
        EXPECT_TRUE(look.CatagoryImage[at]) << c;
        EXPECT_TRUE(look.scrollers[at]) << c;
        EXPECT_TRUE(look.layers[at]) << c;
        // One sprite per item button: a shorter list would leave an item with no picture to put on
        // the model.
        EXPECT_EQ(look.itemSprites[at].size(), this->items(c).size()) << c;
        // The entries of hides and shows are indices of other categories, so each must lead to a
        // layer that exists.
        for (const int other : this->plan().categories[at].hides) EXPECT_TRUE(look.layers[static_cast<std::size_t>(other)]);
        for (const int other : this->plan().categories[at].shows) EXPECT_TRUE(look.layers[static_cast<std::size_t>(other)]);
    }
    // The order holds category indices, not positions in a packed list, so op.images is indexed by
    // c directly.
    for (const int c : this->plan().opponentOrder) EXPECT_TRUE(op.images[static_cast<std::size_t>(c)]);
    // Named by the fields that refer to them.
    EXPECT_EQ(look.scrollers[0]->name, "dressScroller");
    EXPECT_EQ(op.comparePanel->name, "comparePanel");
    EXPECT_EQ(look.CharactorMover->gameObject().name, "CharactorMover");
}

// A category's fields and the objects the scene gives them are spelled once, in the look's
// table: every object a row's field refers to carries that field's name.
TYPED_TEST(LookScenesTest, EveryObjectARowFieldRefersToIsNamedAfterThatField) {
    this->StartLook();
    const auto& look = *this->controller;
    const auto& op = look.battle.oppElements;
    int pictures = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const auto at = static_cast<std::size_t>(c);
        const CategoryRow& row = this->table().categories[at];
        // The trace adds the row's scroller name to a failure, which says more than the index.
        SCOPED_TRACE(std::string(row.scroller));
        ASSERT_TRUE(look.scrollers[at]);
        EXPECT_EQ(look.scrollers[at]->name, row.scroller);
        ASSERT_TRUE(look.layers[at]);
        EXPECT_EQ(look.layers[at]->gameObject().name, row.layer);
        // An empty opponentLayer means the opponent has no picture for this category. The row is
        // skipped and left out of the count that the dressing order must match.
        if (row.opponentLayer.empty()) continue;
        ++pictures;
        ASSERT_TRUE(op.images[at]);
        EXPECT_EQ(op.images[at]->gameObject().name, row.opponentLayer);
    }
    // Spare layers have no category row, so they are matched by position with the content's own
    // list.
    ASSERT_EQ(op.spareImages.size(), TypeParam::Content().spareOpponentLayers.size());
    for (std::size_t i = 0; i < op.spareImages.size(); ++i) {
        ASSERT_TRUE(op.spareImages[i]);
        EXPECT_EQ(op.spareImages[i]->gameObject().name, TypeParam::Content().spareOpponentLayers[i].layer);
    }
    // The opponent's dressing order names each category she can wear exactly once.
    const auto& rows = this->plan().opponentOrder;
    // The size check and the set work together. With three pictures, an order of 0, 1, 1 has the
    // right size, but its set holds two entries and the second check fails.
    EXPECT_EQ(static_cast<int>(rows.size()), pictures);
    std::set<int> images(rows.begin(), rows.end());
    EXPECT_EQ(images.size(), rows.size());
}

// What the builder and the controller both read from a row: the backdrop stands behind the
// stage, and what is worn at start shows on the model with its rank at 1.
TYPED_TEST(LookScenesTest, TheBackdropAndWhatIsWornAtStartFollowTheirRows) {
    this->StartLook();
    const auto& look = *this->controller;
    int backdrops = 0;
    for (int c = 0; c < this->categories(); ++c) {
        const CategoryRow& row = this->table().categories[static_cast<std::size_t>(c)];
        SCOPED_TRACE(std::string(row.scroller));
        const engine::Image& layer = *look.layers[static_cast<std::size_t>(c)];
        // Worn layers are direct children of the model's mover, so comparing the parent tells them
        // from the backdrop.
        const bool onModel = layer.gameObject().parent() == &look.CharactorMover->gameObject();
        EXPECT_EQ(onModel, !row.backdrop);
        // The bool adds 0 or 1, which makes the sum the number of backdrop rows; it must end at
        // exactly 1.
        backdrops += row.backdrop;
        if (row.backdrop) continue;
        // Checked in both directions: a layer not worn at start must be off, or she would appear
        // in an item nobody chose.
        EXPECT_EQ(layer.gameObject().activeSelf(), row.wornAtStart);
        if (row.wornAtStart) {
            EXPECT_EQ(look.Rank(this->plan().categories[static_cast<std::size_t>(c)].rank), 1);
        }
    }
    EXPECT_EQ(backdrops, 1);
}

TYPED_TEST(LookScenesTest, TheVersusPanelCoversTheStudioAndThenOnlyTheDressStripCanBePressed) {
    this->StartLook();
    auto& look = *this->controller;
    engine::GameObject& firstDress = look.itemLists[0][1]->gameObject();
    // Before the battle starts, a press at the dress item's centre lands on the panel above it.
    EXPECT_EQ(engine::Input::Raycast(this->centreOf(firstDress))->gameObject().name, "comparePanel");
    this->Run(4.5);  // the search ends within 4.2 seconds
    ASSERT_TRUE(look.battle.oppElements.LetsStartBtn->activeInHierarchy());
    ASSERT_TRUE(this->pressable(*look.battle.oppElements.LetsStartBtn));
    // Click() calls the button directly and does not test what covers it, so pressable is asserted
    // first.
    look.battle.oppElements.LetsStartBtn->template GetComponent<engine::Button>()->Click();
    this->Run(2.2);
    EXPECT_FALSE(look.battle.oppElements.comparePanel->activeSelf());
    EXPECT_TRUE(this->pressable(firstDress));
    // Starts at 1 because category 0 is the dress strip, the one strip open at this stage.
    for (int c = 1; c < this->categories(); ++c)
        EXPECT_FALSE(this->pressable(this->items(c)[1]->gameObject())) << c;
    // The hair tab brings its own strip forward and hides the dress strip.
    const auto& rows = TypeParam::Content().categories;
    // The hair row's place can differ between looks, so it is found by its stem; its distance from
    // begin() is the category index.
    const auto hair = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return std::string(row.stem) == "hair"; });
    engine::GameObject& hairTab = look.CatagoryImage[static_cast<std::size_t>(hair - rows.begin())]->gameObject();
    ASSERT_TRUE(this->pressable(hairTab));
    hairTab.template GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(this->pressable(this->items(static_cast<int>(hair - rows.begin()))[1]->gameObject()));
    // Asks activeInHierarchy because it is the strip around the item that gets hidden.
    EXPECT_FALSE(look.itemLists[0][1]->gameObject().activeInHierarchy());
}

TYPED_TEST(LookScenesTest, AScriptedTapDuringAFullScreenAdvertChangesNothing) {
    this->StartLook();
    auto& look = *this->controller;
    this->Run(4.5);
    look.battle.oppElements.LetsStartBtn->template GetComponent<engine::Button>()->Click();
    this->Run(2.2);
    // The free-coins advert is on screen and holds the game.
    look.rewardType = RewardType::Coins;
    // Only the address of token matters: it identifies who showed the advert, and CancelFrom below
    // needs the same address.
    int token = 0;
    ASSERT_TRUE(engine::SimulatedAdvertOverlay::Get().Show(
        {"Network A", engine::SimulatedAdvertFormat::Rewarded, 5.0, &token, nullptr, nullptr}));
    engine::GameObject& dress = look.itemLists[0][1]->gameObject();
    const glm::vec2 at = this->centreOf(dress);
    // Taken while the advert is up and before the taps, so any later difference comes from them.
    const auto selected = look.selectedIndex;
    const auto coins = SaveData::Instance().Coins;
    engine::HeadlessHost host(60);
    const std::string tap = "tap " + dress.path();
    const auto tapped = engine::RunScript(engine::ParseScript(tap), host);
    // The two commands differ. A tap names an object and reports an error when an advert covers
    // it; a click names a point and succeeds as a command, so the state checks below must show
    // that it reached nothing.
    EXPECT_FALSE(tapped.ok);
    EXPECT_NE(tapped.error.find("covered by a full-screen advert"), std::string::npos) << tapped.error;
    const std::string click = "click " + std::to_string(at.x) + " " + std::to_string(at.y);
    EXPECT_TRUE(engine::RunScript(engine::ParseScript(click), host).ok);
    EXPECT_EQ(look.rewardType, RewardType::Coins);
    EXPECT_EQ(look.selectedIndex, selected);
    EXPECT_FALSE(look.tempItem);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    engine::SimulatedAdvertOverlay::Get().CancelFrom(&token);
    // With the advert gone the same tap reaches the item.
    EXPECT_TRUE(engine::RunScript(engine::ParseScript(tap), host).ok);
    // The tapped object is item 1, so the index becomes 1. This also shows that the earlier tap
    // failed because of the advert and not because of a wrong path.
    EXPECT_EQ(look.selectedIndex, 1);
}

TYPED_TEST(LookScenesTest, AMissingRequiredReferenceIsLoggedAndTheFrameLoopGoesOn) {
    // Loaded directly instead of through StartLook, so that the reference can be cleared before
    // any frame runs.
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(std::string(TypeParam::Content().scene)));
    auto* broken = this->Find(std::string(TypeParam::Content().controller))->template GetComponent<typename TypeParam::Look>();
    // Gone before the first frame, in which the start sequence writes the coin total.
    broken->TotalCoins = nullptr;
    this->Frames(2);
    EXPECT_TRUE(this->Logged("missing reference"));
    // The log has to name the controller too, so that the message leads to the object with the
    // gap.
    EXPECT_TRUE(this->Logged(std::string(TypeParam::Content().controller)));
    // Time is read after the failure was logged; its advance over the next second shows that
    // frames still run.
    const double before = engine::Time::time;
    this->Run(1.0);
    EXPECT_GT(engine::Time::time, before);
}

}  // namespace
