// The look scene's start: catalogue, lock reconciliation, icons, badges and start values.
#include <fstream>

#include <gtest/gtest.h>

#include "ads/ga_manager.h"
#include "look_scene_fixture.h"
#include "platform/files/log.h"
#include "support/scripted_ad_clients.h"

namespace {

using looktest::LookSceneTest;
using looktest::SpriteName;

// The base depends on the template parameter, so the tests below must reach its members through
// this->.
template <class Look>
class EveryLookStart : public LookSceneTest<Look> {};
TYPED_TEST_SUITE(EveryLookStart, looktest::AllLooks);

TYPED_TEST(EveryLookStart, FirstRunFillsEveryLockListFromTheButtonsAndSavesIt) {
    // Category c has c % 4 + 2 items, the odd positions locked in the editor.
    for (int c = 0; c < this->CategoryCount(); ++c) this->itemCounts[c] = c % 4 + 2;
    // Counts and hooks are set before LoadLook, which builds the scene from them. Counts run from
    // 2 to 5; category 5, for example, gets 5 % 4 + 2 = 3 buttons with the locks false, true,
    // false.
    this->editItem = [](int, int position, ItemInfo& info) { info.isLocked = position % 2 == 1; };
    this->LoadLook();

    const engine::Json saved = this->SavedFile();
    for (int c = 0; c < this->CategoryCount(); ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        const int count = c % 4 + 2;
        // An assertion that stops the test, because the loops below index the buttons up to count.
        ASSERT_EQ(static_cast<int>(this->Items(c).size()), count);
        LockList expected;
        for (int i = 0; i < count; ++i) expected.push_back(i % 2 == 1);
        EXPECT_EQ(this->Locks(c), expected);
        for (int i = 0; i < count; ++i) EXPECT_EQ(this->Item(c, i).isLocked, i % 2 == 1);
    }
    // The file holds exactly the record in memory.
    engine::Json inMemory = engine::Json::parse(NVO_SaveLoad::PrepareSaveText());
    // Both sides are compared as parsed JSON, so the layout of the text plays no part.
    EXPECT_EQ(saved, inMemory);
}

TYPED_TEST(EveryLookStart, LeavesTheStudioAtItsStartValues) {
    SaveData::Instance().Coins = 1234;
    this->LoadLook();
    auto& look = this->look();
    EXPECT_EQ(this->Value(look.selectedItem), 0);
    EXPECT_EQ(look.selectedIndex, 0);
    EXPECT_EQ(look.rewardType, RewardType::none);
    EXPECT_FALSE(look.ReadinessNamed("IsDressTrue") || look.ReadinessNamed("IsHairTrue") ||
                 look.ReadinessNamed("IsBangleTrue") || look.ReadinessNamed("IsNecklacetrue"));
    for (const std::string_view rank : this->RankNames()) {
        // These three count as worn from the start and begin at rank 1. The value -1 marks a
        // category from which nothing has been put on. Readiness is separate: the dress and hair
        // flags are still false here.
        const bool wornFromStart = rank == "DressRank" || rank == "HairRank" || rank == "LipstickRank";
        EXPECT_EQ(look.RankNamed(rank), wornFromStart ? 1 : -1) << rank;
    }
    EXPECT_EQ(look.TotalCoins->text, "1234");
    EXPECT_TRUE(this->opponent().comparePanel->activeSelf());
    EXPECT_FALSE(look.battle.canShowInterstitial);
    EXPECT_TRUE(look.battle.ADTime);
    // Only the dress strip is painted: its first button carries the highlight.
    EXPECT_EQ(this->Item(0, 0).btnBG->sprite.name, "selected");
    EXPECT_EQ(this->Item(0, 1).btnBG->sprite.name, "default");
    EXPECT_EQ(this->Item(1, 0).btnBG->sprite.name, "");
}

TYPED_TEST(EveryLookStart, PutsPictureIOnButtonIAndKeepsTheEditorIconPastTheArray) {
    // Leaves three pictures for the five buttons of category 1, so positions 3 and 4 have none and
    // must keep what the editor gave them.
    this->edit = [](TypeParam& look) { look.itemSprites[1].resize(3); };
    this->LoadLook();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(this->Item(0, i).itemIcon->sprite.name, SpriteName(0, i));
    EXPECT_EQ(this->Item(1, 2).itemIcon->sprite.name, SpriteName(1, 2));
    EXPECT_EQ(this->Item(1, 3).itemIcon->sprite.name, "editor-icon");
    EXPECT_EQ(this->Item(1, 4).itemIcon->sprite.name, "editor-icon");
}

TYPED_TEST(EveryLookStart, SendsTheSceneDesignEvent) {
    // Set up before the scene loads, so that the event sent during the start reaches the scripted
    // analytics.
    testsupport::ScriptedAdServices services;
    // The manager is created in the edit hook so that it is in the scene when the look starts. The
    // word template is needed because the type of look depends on TypeParam.
    auto innerEdit = [](TypeParam& look) { look.gameObject().scene().CreateObject("GAManager").template AddComponent<GAManager>(); };
    this->edit = innerEdit;
    this->LoadLook();
    const std::string expected = std::string("Scene:") + looktest::SceneNameOf<TypeParam>() + "1";
    // Comparing the whole list also proves that the event is sent once and that no other design
    // event comes with it.
    EXPECT_EQ(services.analytics().designEvents, std::vector<std::string>{expected});
}

class LehngaCatalogue : public LookSceneTest<IndianLehngaLook> {
protected:
    static constexpr int kHair = static_cast<int>(IndianLehngaSelectedItem::Hair);
};

struct SavedListCase {
    const char* name;
    LockList saved;
    LockList expectedButtons;  // isLocked of the 12 buttons after the start
    // May be longer than the strip: saved entries without a button are kept and not cut off.
    LockList expectedSaved;
};

class LehngaLockReconciliation : public LehngaCatalogue, public ::testing::WithParamInterface<SavedListCase> {};

// Every editor default is "locked", so entries that came from the save stand out as false.
TEST_P(LehngaLockReconciliation, TheSavedEntriesWinAndOnlyANewTailIsAdded) {
    const SavedListCase& c = GetParam();
    // A run that already loaded its save: the record in memory is the master copy.
    GameManager::Instance().Initialized = true;
    // Written straight into the record. With Initialized set, the start does not replace it with
    // the contents of a file.
    SaveData::Instance().Locks("lehngaLookeElements").List("hairLocked") = c.saved;
    itemCounts[kHair] = 12;
    editItem = [](int, int, ItemInfo& info) { info.isLocked = true; };
    LoadLook();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Item(kHair, i).isLocked, c.expectedButtons[i]) << "button " << i;
    EXPECT_EQ(Locks(kHair), c.expectedSaved);
    // The file must carry the merged list too, so the start has to save after it has reconciled
    // the locks and not before.
    EXPECT_EQ(SavedFile()["lehngaLookeElements"]["hairLocked"].get<std::vector<bool>>(), c.expectedSaved);
}

const LockList kTwelve = {false, true, false, true, false, true, false, true, false, true, false, true};
LockList Fifteen() {
    LockList list = kTwelve;
    list.insert(list.end(), {false, false, false});
    return list;
}
// The merged result of the "shorter" case: positions 0 to 9 come from the save as open, while 10
// and 11 have no saved entry and take the editor's locked state.
LockList TenOpenThenTwoLocked() {
    LockList list(10, false);
    list.insert(list.end(), {true, true});
    return list;
}

// Ten saved entries for twelve buttons grow by two, twelve stay as they are, and fifteen give
// their first twelve to the buttons while the last three remain in the save.
INSTANTIATE_TEST_SUITE_P(
    SavedLists, LehngaLockReconciliation,
    ::testing::Values(SavedListCase{"shorter", LockList(10, false), TenOpenThenTwoLocked(), TenOpenThenTwoLocked()},
                      SavedListCase{"equal", kTwelve, kTwelve, kTwelve},
                      SavedListCase{"longer", Fifteen(), kTwelve, Fifteen()}),
    [](const ::testing::TestParamInfo<SavedListCase>& param) { return std::string(param.param.name); });

TEST_F(LehngaCatalogue, AHiddenButtonBelongsToNoCategoryAndTheLaterOnesMoveDown) {
    editItem = [](int c, int i, ItemInfo& info) {
        info.isLocked = i == 3;
        // Hidden before the look starts, so the button is left out when the strip's items are
        // gathered: four of the five remain.
        if (c == kHair && i == 2) info.gameObject().SetActive(false);
    };
    LoadLook();
    ASSERT_EQ(Items(kHair).size(), 4u);
    // The old Item3 is now at position 2: lock entry 2 and picture 2 are its.
    EXPECT_EQ(Item(kHair, 2).gameObject().name, "Item3");
    // Lock entries go by position among the visible buttons, not by object name. Hiding or showing
    // a button therefore shifts which button the later entries of an existing save belong to.
    EXPECT_EQ(Locks(kHair), (LockList{false, false, true, false}));
    EXPECT_EQ(Item(kHair, 2).itemIcon->sprite.name, SpriteName(kHair, 2));
}

TEST_F(LehngaCatalogue, AMissingScrollerGivesAnEmptyCategoryAndLeavesItsLocksAlone) {
    GameManager::Instance().Initialized = true;
    SaveData::Instance().Locks("lehngaLookeElements").List("hairLocked") = {true, false};
    // The category loses its whole strip. The saved list must survive that untouched, or a
    // player's unlocked items would be locked again once the strip is back.
    edit = [](IndianLehngaLook& look) { look.scrollers[kHair] = nullptr; };
    LoadLook();
    EXPECT_TRUE(Items(kHair).empty());
    EXPECT_EQ(Locks(kHair), (LockList{true, false}));
}

TEST_F(LehngaCatalogue, ASecondVisitInTheRunWritesTheSaveButDoesNotReadIt) {
    {
        // The stream lives in its own block so that the file is flushed and closed before LoadLook
        // runs.
        std::ofstream out(dataDir / "SavedGame.json");
        out << R"({"Coins": 777})";
    }
    GameManager::Instance().Initialized = true;
    LoadLook();
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    // The start has saved the record in memory over the 777 that stood in the file.
    EXPECT_EQ(SavedFile()["Coins"], 2000);
}

TEST_F(LehngaCatalogue, TheFirstSceneOfTheRunLoadsTheSave) {
    {
        std::ofstream out(dataDir / "SavedGame.json");
        out << R"({"Coins": 777})";
    }
    // Initialized is not set here, so the start reads the file and then sets the flag itself.
    // Later scenes of the same run keep the record in memory.
    LoadLook();
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(look().TotalCoins->text, "777");
}

struct BadgeCase {
    bool locked, video, coins;
    bool videoShown, coinShown;
    const char* priceText;
};

TEST_F(LehngaCatalogue, BadgesFollowTheLockAndTheUnlockWay) {
    // The editor shows both badges and writes "?" as the price, so "unchanged" is visible.
    const std::vector<BadgeCase> cases = {
        {false, false, false, false, false, "?"}, {false, true, true, false, false, "?"},
        {true, true, false, true, false, "?"},    {true, true, true, true, false, "?"},
        {true, false, true, false, true, "250"},  {true, false, false, true, true, "?"},
    };
    // One button of category 0 for each case, so the position of a button is also the index of its
    // case.
    itemCounts[0] = static_cast<int>(cases.size());
    editItem = [&cases](int c, int i, ItemInfo& info) {
        if (c != 0) return;
        const BadgeCase& k = cases[static_cast<std::size_t>(i)];
        info.isLocked = k.locked;
        info.videoUnlock = k.video;
        info.coinsUnlock = k.coins;
        info.requiredCoins = 250;
        info.videoBtn->SetActive(true);
        info.coinSlot->SetActive(true);
        info.unlockCoins->text = "?";
    };
    LoadLook();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        ItemInfo& item = Item(0, static_cast<int>(i));
        // An open item shows neither badge. For a locked one the video way wins when both are set;
        // coins alone show the price of 250. A locked item with no way to unlock it leaves the
        // badges and the text as the editor set them.
        EXPECT_EQ(item.videoBtn->activeSelf(), cases[i].videoShown);
        EXPECT_EQ(item.coinSlot->activeSelf(), cases[i].coinShown);
        EXPECT_EQ(item.unlockCoins->text, cases[i].priceText);
    }
}

TEST(ItemRank, RisesWithThePositionInTenSteps) {
    struct Case {
        int position, count, rank;
    };
    // The rows fit position / step + 1, capped at 10, where step is count / 10 in whole numbers
    // and at least 1. For 25 items the step is 2: position 17 gives 8 + 1 = 9, and 22 would give
    // 12 but is cut to 10. The minimum step also covers a count of 0.
    const std::vector<Case> cases = {
        {0, 5, 1},   {4, 5, 5},   {9, 10, 10}, {0, 10, 1},  {11, 12, 10}, {0, 25, 1},  {1, 25, 1},
        {2, 25, 2},  {17, 25, 9}, {18, 25, 10}, {19, 25, 10}, {22, 25, 10}, {26, 30, 9}, {27, 30, 10},
        {29, 30, 10}, {0, 0, 1},  {3, 0, 4},   {12, 0, 10}, {0, 100, 1},  {99, 100, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndianLehngaLook::GetRank(c.position, c.count), c.rank) << c.position << " of " << c.count;
}

TEST_F(LehngaCatalogue, SetRankOnlyStoresTheRank) {
    ItemInfo& info = Object("item").AddComponent<ItemInfo>();
    info.SetRank(7);
    EXPECT_EQ(info.itemRank, 7);
}

}  // namespace
