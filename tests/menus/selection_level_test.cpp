/*
 * Checks the screen where the player picks a look: which cards are open, what a press costs, what
 * is written to the save file and what a rewarded advert pays. LoadSelection builds the scene from
 * a list of card setups, and the tests then press cards or call the screen's reward methods.
 * Results are read in three places that must agree: the widgets, the save record in memory and the
 * saved JSON file. Saved state has to be put in place before LoadSelection, because the screen
 * reads it as it starts.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ads/ga_manager.h"
#include "ads/my_ads_manager.h"
#include "menus/selection_level.h"
#include "menus_fixture.h"
#include "support/scripted_ad_clients.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/files/json.h"

namespace {

using engine::Engine;

// BuildSelection copies these values onto an ItemInfo. A locked card with `coinsUnlock` false
// cannot be bought, whatever its price says.
struct CardSetup {
    bool locked;
    bool coinsUnlock;
    int price;
};

// Card 0 open, the others bought with coins: the shipped arrangement.
const std::vector<CardSetup> kShippedCards = {{false, false, 0}, {true, true, 1500}, {true, true, 3000}, {true, true, 5000}};

// The pointers below are filled in while the scene is being built and belong to its objects, so
// they are good only while that scene is loaded. `withAdManager` has to be set before
// LoadSelection, since only the builder reads it.
class SelectionLevelTest : public menustest::MenusTest {
protected:
    // The selection scene at index 1 (after a menu), then one scene per look name.
    void LoadSelection(const std::vector<CardSetup>& cards = kShippedCards) {
        std::vector<engine::SceneEntry> list;
        list.push_back({"Menu", [](engine::Scene&) {}});
        // The cards are copied into the builder because the engine keeps it in its build list,
        // while `cards` may refer to a temporary list written in the call.
        list.push_back({"LookSelection", [this, cards](engine::Scene& s) { BuildSelection(s, cards); }});
        for (const char* look : {"CasualLook", "IndianSahreeLook", "IndianLehngaLook", "MordranLook"})
            list.push_back({look, [](engine::Scene&) {}});
        Engine::Get().SetBuildList(std::move(list));
        ASSERT_TRUE(Engine::Get().LoadSceneNow("LookSelection"));
        Frames(1);
    }

    void BuildSelection(engine::Scene& s, const std::vector<CardSetup>& cards) {
        s.CreateObject("GAManager").AddComponent<GAManager>();
        if (withAdManager) ads = &s.CreateObject("MyAdsManager").AddComponent<MyAdsManager>();
        auto& root = s.CreateObject("SelectionLevel");
        selection = &root.AddComponent<SelectionLevel>();
        // Panels start hidden, so an active one was opened by the screen itself.
        auto panel = [&](const std::string& name) {
            auto& o = root.AddChild(name);
            o.SetActive(false);
            return &o;
        };
        selection->loadingPanel = panel("loadingPanel");
        selection->notEnoughPanel = panel("notEnoughPanel");
        selection->videoNotAvalible = panel("videoNotAvalible");
        selection->fillBar = &selection->loadingPanel->AddChild("fillBar").AddComponent<engine::Image>();
        selection->charfillbar = &selection->loadingPanel->AddChild("charfillbar").AddComponent<engine::Image>();
        selection->totalCoins = &root.AddChild("totalCoins").AddComponent<engine::Text>();
        selection->purchaseSFX = &root.AddChild("purchaseSFX").AddComponent<engine::AudioSource>();
        // A card's place in this list is also its index in the saved ModeProps and the level
        // number it selects, so the order matters. The price text sits under `coinSlot`, which
        // means hiding the slot hides the price as well.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            auto& card = root.AddChild("itemInfo" + std::to_string(i));
            auto& info = card.AddComponent<ItemInfo>();
            info.itemBtn = &card.AddComponent<engine::Button>();
            info.LockIcon = &card.AddChild("LockIcon");
            info.coinSlot = &card.AddChild("coinSlot");
            info.unlockCoins = &info.coinSlot->AddChild("unlockCoins").AddComponent<engine::Text>();
            info.isLocked = cards[i].locked;
            info.coinsUnlock = cards[i].coinsUnlock;
            info.requiredCoins = cards[i].price;
            selection->itemInfo.push_back(&info);
        }
    }

    ItemInfo& card(int i) { return *selection->itemInfo[static_cast<std::size_t>(i)]; }
    // A failed ASSERT in a helper returns from the helper only; the calling test carries on and
    // may report further failures.
    void press(int i) { ASSERT_TRUE(card(i).itemBtn->Click()); }
    // Reads the record in memory. savedLocks reads the same flags from disk, and comparing both
    // tells a missing save from a wrong change.
    std::vector<bool> storedLocks() {
        std::vector<bool> out;
        for (const auto& m : *SaveData::Instance().ModeProps) out.push_back(m.isLocked);
        return out;
    }
    // Opens and parses the file anew on each call, so a copy taken earlier can be compared with
    // the state after a press.
    engine::Json savedFile() {
        std::ifstream in(dataDir / "SavedGame.json");
        std::stringstream text;
        text << in.rdbuf();
        return engine::Json::parse(text.str());
    }
    std::vector<bool> savedLocks() {
        std::vector<bool> out;
        const engine::Json file = savedFile();
        for (const auto& m : file["ModeProps"]) out.push_back(m["isLocked"].get<bool>());
        return out;
    }
    int purchaseSounds() { return selection->purchaseSFX->playCount(); }

    SelectionLevel* selection = nullptr;
    bool withAdManager = false;
    MyAdsManager* ads = nullptr;
};

TEST_F(SelectionLevelTest, StartReportsTheSceneLoadsOnceAndShowsTheCoins) {
    LoadSelection();
    ASSERT_EQ(analytics->events.size(), 1u);
    // The trailing 1 is the build index, as the empty "Menu" scene comes first. The 2000 coins
    // below are what a freshly reset record holds.
    EXPECT_EQ(analytics->events[0], "Scene:LookSelection1");
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(selection->totalCoins->text, "2000");
    EXPECT_TRUE(SelectionLevel::Instance == selection);
}

TEST_F(SelectionLevelTest, StoredCardStatesAreSeededFromTheCardsOnlyWhereTheSaveHasNone) {
    struct Case {
        const char* name;
        std::vector<bool> stored;
        std::vector<bool> expected;
    };
    // Merging goes index by index. With {true, false} stored, card 0 stays locked although it
    // ships open, card 1 stays open although it ships locked, and cards 2 and 3 take their shipped
    // state. Entries beyond the last card are kept, not trimmed.
    const std::vector<Case> cases = {
        {"first run", {}, {false, true, true, true}},
        {"fewer entries", {true, false}, {true, false, true, true}},
        {"as many entries", {false, false, true, false}, {false, false, true, false}},
        {"more entries", {false, true, false, true, false, true}, {false, true, false, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::Instance().ResetToCreationValues();
        for (bool locked : c.stored) SaveData::Instance().ModeProps->push_back(Modesprops{locked});
        GameManager::Instance().Initialized = true;  // the record in memory is the master copy
        LoadSelection();
        EXPECT_EQ(storedLocks(), c.expected);
        // Only four cards exist, so the loop stops there even when the stored list holds six
        // entries.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(card(i).isLocked, c.expected[static_cast<std::size_t>(i)]);
        // Saved before the player does anything.
        EXPECT_EQ(savedLocks(), c.expected);
        // Drops the scene so that the next case starts the screen again from its own stored list.
        Engine::Get().Reset();
    }
}

TEST_F(SelectionLevelTest, LockedCardsShowTheirLockAndPriceAndOpenOnesShowNeither) {
    LoadSelection();
    EXPECT_FALSE(card(0).LockIcon->activeSelf());
    EXPECT_FALSE(card(0).coinSlot->activeSelf());
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(card(i).LockIcon->activeSelf());
        EXPECT_TRUE(card(i).coinSlot->activeSelf());
        EXPECT_EQ(card(i).unlockCoins->text, std::to_string(card(i).requiredCoins));
    }
}

TEST_F(SelectionLevelTest, BuyingACardWithExactlyItsPriceOpensItAndSavesTheRest) {
    // Exactly the price of card 1, so the purchase must accept equal amounts and leave 0.
    SaveData::Instance().Coins = 1500;
    LoadSelection();
    press(1);
    EXPECT_FALSE(card(1).isLocked);
    EXPECT_FALSE(card(1).LockIcon->activeSelf());
    EXPECT_FALSE(card(1).coinSlot->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 0);
    EXPECT_EQ(selection->totalCoins->text, "0");
    EXPECT_EQ(storedLocks(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(savedFile()["Coins"], 0);
    EXPECT_EQ(savedLocks(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(purchaseSounds(), 1);
    // Buying and entering are separate presses: the one that pays must not start the loading bar.
    EXPECT_FALSE(selection->loadingPanel->activeSelf());
    // Now open: the next press loads its look.
    press(1);
    EXPECT_TRUE(selection->loadingPanel->activeSelf());
}

TEST_F(SelectionLevelTest, OneCoinShortShowsTheNotEnoughPanelAndChangesNothing) {
    SaveData::Instance().Coins = 1499;
    LoadSelection();
    // Taken after loading because the screen already saves as it starts; an earlier copy would
    // differ for that reason alone.
    const auto before = savedFile();
    press(1);
    EXPECT_TRUE(selection->notEnoughPanel->activeSelf());
    EXPECT_TRUE(card(1).isLocked);
    EXPECT_EQ(SaveData::Instance().Coins, 1499);
    EXPECT_EQ(savedFile(), before);
    EXPECT_EQ(purchaseSounds(), 0);
    // The reason is recorded even though nothing was bought, so an advert completed next is tied
    // to the card and not to the coin button.
    EXPECT_EQ(selection->rewardType, SelectionLevel::RewardType::SelectionItem);
}

TEST_F(SelectionLevelTest, ALockedCardWithoutAPriceDoesNothingButRecordTheReason) {
    // The player has 2000 coins and the card says 100, so it is the `coinsUnlock` flag that stops
    // the sale, not a lack of money.
    LoadSelection({{false, false, 0}, {true, false, 100}});
    press(1);
    EXPECT_TRUE(card(1).isLocked);
    EXPECT_FALSE(selection->notEnoughPanel->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    EXPECT_EQ(selection->rewardType, SelectionLevel::RewardType::SelectionItem);
}

TEST_F(SelectionLevelTest, AnOpenCardSetsTheLevelBeforeTheBarStartsAndLoadsItsLook) {
    const char* scenes[] = {"CasualLook", "IndianSahreeLook", "IndianLehngaLook", "MordranLook"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(scenes[i]);
        SaveData::Instance().ResetToCreationValues();
        // Four stored open entries override the shipped locks, which lets all four cards be
        // entered without paying.
        for (int j = 0; j < 4; ++j) SaveData::Instance().ModeProps->push_back(Modesprops{false});
        // -1 is no card's level, so finding 0 after the first press proves it was set and not left
        // over.
        GameManager::Instance().selectedLevel = -1;
        LoadSelection();
        press(i);
        EXPECT_EQ(GameManager::Instance().selectedLevel, i);
        EXPECT_EQ(selection->loadLevel, static_cast<SelectionLevel::LoadLevel>(i));
        EXPECT_TRUE(selection->loadingPanel->activeSelf());
        // No frame has run since the press, so the level is known to be set before the bar makes
        // any progress.
        EXPECT_LT(selection->fillBar->fillAmount(), 0.01f);
        Run(6.1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), scenes[i]);
        Engine::Get().Reset();
    }
}

TEST_F(SelectionLevelTest, ACardPastTheNamedLooksAsksForASceneNamedByItsDigits) {
    // 4 is one past the last named look. The name falls back to the number's digits instead of to
    // an empty or wrong scene name.
    EXPECT_EQ(SelectionLevel::SceneNameOf(static_cast<SelectionLevel::LoadLevel>(4)), "4");
    EXPECT_EQ(SelectionLevel::SceneNameOf(SelectionLevel::LoadLevel::IndianSahreeLook), "IndianSahreeLook");
}

TEST_F(SelectionLevelTest, WithoutAnAdvertTheCoinButtonShowsTheNoVideoPanelAndKeepsTheReason) {
    LoadSelection();
    // No ad manager was placed in the scene, so there is no video to offer. The reason stays at
    // Coins because only a completed advert clears it.
    selection->GetRewardedCoins();
    EXPECT_TRUE(selection->videoNotAvalible->activeSelf());
    EXPECT_EQ(selection->rewardType, SelectionLevel::RewardType::Coins);
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
}

TEST_F(SelectionLevelTest, ACompletedAdvertPaysOnlyForTheCoinButtonButAlwaysPlaysTheSound) {
    struct Case {
        SelectionLevel::RewardType reason;
        int coins;
    };
    LoadSelection();
    int sounds = 0;
    int expectedCoins = 2000;
    // The record is not reset between cases, so the totals build up: 2000 to 4000, unchanged
    // twice, then 6000. The second Coins case shows that payment works again after the reasons
    // that pay nothing.
    for (const Case c : {Case{SelectionLevel::RewardType::Coins, 4000}, Case{SelectionLevel::RewardType::SelectionItem, 4000},
                         Case{SelectionLevel::RewardType::none, 4000}, Case{SelectionLevel::RewardType::Coins, 6000}}) {
        selection->rewardType = c.reason;
        selection->OnRewardedVideoComplete();
        expectedCoins = c.coins;
        EXPECT_EQ(SaveData::Instance().Coins, expectedCoins);
        EXPECT_EQ(selection->totalCoins->text, std::to_string(expectedCoins));
        EXPECT_EQ(savedFile()["Coins"], expectedCoins);
        // The reason is used up by the completion, so a second completion without a new request
        // would pay nothing.
        EXPECT_EQ(selection->rewardType, SelectionLevel::RewardType::none);
        EXPECT_EQ(purchaseSounds(), ++sounds);
    }
}

TEST_F(SelectionLevelTest, TheScreenHearsTheAdManagersRewardsOnlyWhileItIsShown) {
    withAdManager = true;
    LoadSelection();
    // Held through a Ref because the manager is used after its scene has gone, and the test must
    // be able to see whether it is still there.
    engine::Ref<MyAdsManager> manager = ads;
    selection->rewardType = SelectionLevel::RewardType::Coins;
    manager->onRewardedVideoAdCompletedEvent.Invoke();
    EXPECT_EQ(SaveData::Instance().Coins, 4000);
    // Set again on purpose: had the screen kept listening after leaving, this reason would make
    // the next event pay and the total would read 6000.
    selection->rewardType = SelectionLevel::RewardType::Coins;
    engine::SceneManager::LoadScene("Menu");
    Frames(1);
    ASSERT_TRUE(manager);  // it outlives the scene
    manager->onRewardedVideoAdCompletedEvent.Invoke();
    EXPECT_EQ(SaveData::Instance().Coins, 4000);
    EXPECT_FALSE(Logged(""));
}

// The reward comes half a second after the advert closes; a card pressed in between (one
// too dear, say) does not change what the advert pays.
TEST_F(SelectionLevelTest, APressBetweenTheAdvertsCloseAndItsRewardKeepsTheCoins) {
    testsupport::ScriptedAdServices services(true);
    // The manager is in place before the screen is loaded, and the assertion below confirms it has
    // a rewarded advert ready. Otherwise the coin button would open the no-video panel and the
    // rest would test nothing.
    MyAdsManager& manager = testsupport::AddScriptedAdManager();
    LoadSelection();
    ASSERT_TRUE(manager.IsRewardedAvailable());
    selection->GetRewardedCoins();
    ASSERT_TRUE(services.networkA()->rewarded->showing);
    services.networkA()->rewarded->EarnReward();
    services.networkA()->rewarded->Close();
    Frames(1);
    // Card 3 costs 5000 against 2000 coins. That press would normally change the reward reason to
    // the card, which pays no coins, so the final 4000 shows that the advert kept its own reason.
    press(3);
    EXPECT_TRUE(selection->notEnoughPanel->activeSelf());
    // Waits out the half second between close and reward; the extra frame covers rounding at its
    // end.
    Run(0.5);
    Frames(1);
    EXPECT_EQ(SaveData::Instance().Coins, 4000);
    EXPECT_EQ(savedFile()["Coins"], 4000);
}

TEST_F(SelectionLevelTest, TheCoinRewardStopsAtTheTopOfTheRange) {
    // Adding 2000 would give 2147485000, which is 1353 more than an int can hold. Only 647 coins
    // fit, and the total must stop there instead of wrapping round to a negative number.
    SaveData::Instance().Coins = 2147483000;
    LoadSelection();
    selection->rewardType = SelectionLevel::RewardType::Coins;
    selection->OnRewardedVideoComplete();
    EXPECT_EQ(SaveData::Instance().Coins, 2147483647);
}

}  // namespace
