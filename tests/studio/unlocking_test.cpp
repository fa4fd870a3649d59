// Unlocking: the coin purchase, the advert unlock and the free coins, with the reward arriving
// through the ad manager's event.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "look_scene_fixture.h"
#include "platform/engine/application.h"
#include "support/scripted_ad_clients.h"

namespace {

using looktest::LookSceneTest;
using looktest::SpriteName;

// The second index, after the category, is the position of an item inside it; this category's rank
// is expected to be that position plus one.
constexpr int kDress = 0;
constexpr int kPrice = 300;

class Unlocking : public LookSceneTest<IndianLehngaLook> {
protected:
    // Dress 2 costs kPrice coins, dress 3 needs an advert, dress 4 has no way to be unlocked.
    void LoadShop() {
        // For the dress category, position 2 is locked with only the coin flag set, position 3
        // with only the advert flag, and position 4 with neither; positions 0 and 1 stay open.
        // Other categories return early and keep the info they came with.
        editItem = [](int c, int i, ItemInfo& info) {
            if (c != kDress) return;
            info.isLocked = i >= 2;
            info.coinsUnlock = i == 2;
            info.requiredCoins = kPrice;
            info.videoUnlock = i == 3;
        };
        LoadLook();
        look().SelectedCatagory(kDress);
        // Drops whatever loading and opening the category played, so the exact lists compared
        // through Sounds() begin with the test's own action.
        engine::AudioSource::ClearPlayed();
    }
    // A fatal assertion here ends only this helper; the test that called it still runs on, with
    // the failure recorded.
    void Press(int position) { ASSERT_TRUE(Item(kDress, position).itemBtn->Click()); }
    // The raw text of the save, for comparing before and after. A file that can't be opened gives
    // an empty string.
    std::string FileText() const {
        std::ifstream in(dataDir / "SavedGame.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::vector<std::string> Sounds() { return engine::AudioSource::Played(); }
};

TEST_F(Unlocking, CoinsEqualToThePriceBuyTheItemAndWearIt) {
    // The boundary case: 300 coins against a price of 300 must pass and leave 0, so a purchase
    // that asked for more than the price would fail here.
    SaveData::Instance().Coins = kPrice;
    LoadShop();
    Press(2);
    EXPECT_EQ(SaveData::Instance().Coins, 0);
    EXPECT_FALSE(Item(kDress, 2).isLocked);
    EXPECT_FALSE(Locks(kDress)[2]);
    EXPECT_FALSE(Item(kDress, 2).coinSlot->activeSelf());
    EXPECT_EQ(look().TotalCoins->text, "0");
    // Position 2 gives rank 3, as position 3 gives rank 4 after the advert.
    EXPECT_EQ(look().RankNamed("DressRank"), 3);
    EXPECT_EQ(Layer(kDress).sprite.name, SpriteName(kDress, 2));
    // Read back from disk: the purchase has to store both the spent coins and the opened lock, not
    // just change them in memory.
    const engine::Json saved = SavedFile();
    EXPECT_EQ(saved["Coins"], 0);
    EXPECT_EQ(saved["lehngaLookeElements"]["dressLocked"][2], false);
    // The click, the purchase, then the click of the repeated selection that wears it.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Look/itemSelectSFX", "Look/purchaseSFX", "Look/itemSelectSFX"}));
    EXPECT_EQ(engine::Application::vibrations().size(), 1u) << "the purchase buzzes";
}

TEST_F(Unlocking, OneCoinShortShowsTheNoticeAndChangesNothing) {
    // One below the boundary: 299 coins for a price of 300.
    SaveData::Instance().Coins = kPrice - 1;
    LoadShop();
    // Taken after loading, so anything written while the scene starts belongs to the baseline and
    // only the press can make a difference.
    const std::string before = FileText();
    Press(2);
    EXPECT_TRUE(ui().notEnoughPanel->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, kPrice - 1);
    EXPECT_TRUE(Item(kDress, 2).isLocked);
    EXPECT_TRUE(Locks(kDress)[2]);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(look().RankNamed("DressRank"), 1);
    EXPECT_TRUE(engine::Application::vibrations().empty()) << "no purchase, no buzz";
    EXPECT_TRUE(Item(kDress, 2).coinSlot->activeSelf());
    EXPECT_EQ(Item(kDress, 2).unlockCoins->text, std::to_string(kPrice));
    // The failed purchase leaves the highlight on what she wears.
    EXPECT_EQ(Item(kDress, 2).btnBG->sprite.name, "default");
    EXPECT_EQ(Item(kDress, 0).btnBG->sprite.name, "selected");
}

TEST_F(Unlocking, ALockedItemWithNoWayOnlyClicks) {
    LoadShop();
    Press(4);
    EXPECT_TRUE(Item(kDress, 4).isLocked);
    // The press still leaves this item and its reward type pending, although neither notice opens
    // and no advert starts.
    EXPECT_EQ(look().tempItem.get(), &Item(kDress, 4));
    EXPECT_EQ(look().rewardType, RewardType::SelectionItem);
    EXPECT_FALSE(ui().notEnoughPanel->activeSelf());
    EXPECT_FALSE(ui().videoNotAvalible->activeSelf());
    // The highlight stays on the dress she wears, not on the locked one.
    EXPECT_EQ(Item(kDress, 4).btnBG->sprite.name, "default");
    EXPECT_EQ(Item(kDress, 0).btnBG->sprite.name, "selected");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Look/itemSelectSFX"});
}

TEST_F(Unlocking, WithoutAnAdManagerTheAdvertItemShowsTheNoAdvertNotice) {
    LoadShop();
    Press(3);
    EXPECT_TRUE(ui().videoNotAvalible->activeSelf());
    EXPECT_TRUE(Item(kDress, 3).isLocked);
    // The request isn't withdrawn when the notice opens; the next test relies on the same
    // behaviour for coins.
    EXPECT_EQ(look().rewardType, RewardType::SelectionItem);
}

TEST_F(Unlocking, FreeCoinsWithoutAnAdvertStillPayALaterReward) {
    LoadShop();
    look().GetRewardedCoins();
    EXPECT_TRUE(ui().videoNotAvalible->activeSelf());
    EXPECT_EQ(look().rewardType, RewardType::Coins);
    // Called directly, in place of the manager's event, because this fixture has no manager.
    look().OnRewardedVideoComplete();
    // The balance starts at 2000, as the next test shows, so the reward adds 2000.
    EXPECT_EQ(SaveData::Instance().Coins, 4000);
    EXPECT_EQ(look().rewardType, RewardType::none);
    EXPECT_EQ(engine::Application::vibrations().size(), 1u) << "the coin reward buzzes";
}

TEST_F(Unlocking, ARewardWithNothingAskedPaysNothingButStillSounds) {
    LoadShop();
    look().OnRewardedVideoComplete();
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    EXPECT_TRUE(Item(kDress, 3).isLocked);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Look/purchaseSFX"});
}

// The same shop with an ad manager whose networks initialise and fill at once, so a rewarded
// advert is ready before the look loads.
class AdvertUnlocking : public Unlocking {
protected:
    void SetUp() override {
        Unlocking::SetUp();
        // Installed before the manager is added, since a manager takes its network clients from
        // what is installed when it wakes.
        services = std::make_unique<testsupport::ScriptedAdServices>(true);
        // The manager lives in the scene before the look's, as in the game, and survives.
        manager = &testsupport::AddScriptedAdManager();
    }
    void TearDown() override {
        Unlocking::TearDown();
        services.reset();
    }
    // The client and its newest rewarded advert are each null when none exists, so both are
    // checked before the flag is read.
    bool RewardedShowing() const {
        auto* a = services->networkA();
        return a && a->rewarded && a->rewarded->showing;
    }

    std::unique_ptr<testsupport::ScriptedAdServices> services;
    MyAdsManager* manager = nullptr;
};

TEST_F(AdvertUnlocking, TheItemUnlocksOnlyWhenTheRewardArrives) {
    LoadShop();
    ASSERT_TRUE(manager->IsRewardedAvailable());
    Press(3);
    ASSERT_TRUE(RewardedShowing());
    EXPECT_TRUE(Item(kDress, 3).isLocked);
    EXPECT_TRUE(Locks(kDress)[3]);

    // Removes the click of the press, leaving only what the reward itself plays.
    engine::AudioSource::ClearPlayed();
    ASSERT_TRUE(testsupport::PayOutRewardedAdvert(*services));
    EXPECT_FALSE(Item(kDress, 3).isLocked);
    EXPECT_FALSE(Locks(kDress)[3]);
    EXPECT_EQ(SavedFile()["lehngaLookeElements"]["dressLocked"][3], false);
    EXPECT_EQ(Layer(kDress).sprite.name, SpriteName(kDress, 3));
    EXPECT_EQ(look().RankNamed("DressRank"), 4);
    EXPECT_FALSE(Item(kDress, 3).videoBtn->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    EXPECT_EQ(look().rewardType, RewardType::none);
    // Here the click of wearing the item comes before the purchase sound; in a coin purchase the
    // purchase sound comes first.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Look/itemSelectSFX", "Look/purchaseSFX"}));
}

// The reward comes half a second after the advert closes; the player may act in between.
TEST_F(AdvertUnlocking, TheRewardUnlocksTheWatchedItemEvenAfterTheCategoryChanged) {
    constexpr int kOther = 1;
    // Position 3 is locked behind an advert in both categories, so a reward applied to the open
    // category instead of the watched item would open the wrong lock and be noticed.
    editItem = [](int c, int i, ItemInfo& info) {
        info.isLocked = (c == kDress && i >= 2) || (c == kOther && i == 3);
        info.coinsUnlock = c == kDress && i == 2;
        info.requiredCoins = kPrice;
        info.videoUnlock = i == 3;
    };
    LoadLook();
    look().SelectedCatagory(kDress);
    Press(3);
    ASSERT_TRUE(RewardedShowing());
    // The steps of PayOutRewardedAdvert are done by hand, because that helper runs the whole delay
    // and leaves no moment to act in.
    services->networkA()->rewarded->EarnReward();
    services->networkA()->rewarded->Close();
    Frames(1);
    look().SelectedCatagory(kOther);
    // Read after the category opens, so a change made by opening it isn't taken for one made by
    // the reward.
    const std::string worn = Layer(kOther).sprite.name;
    // With the frame already run, this passes the half second; the extra frame leaves room for
    // rounding at the edge.
    Run(0.5);
    Frames(1);
    EXPECT_FALSE(Item(kDress, 3).isLocked);
    EXPECT_FALSE(Locks(kDress)[3]);
    EXPECT_TRUE(Locks(kOther)[3]);
    EXPECT_TRUE(Item(kOther, 3).isLocked);
    EXPECT_EQ(SavedFile()["lehngaLookeElements"]["dressLocked"][3], false);
    // Nothing of the category now open is put on for it.
    EXPECT_EQ(Layer(kOther).sprite.name, worn);
}

TEST_F(AdvertUnlocking, APickInTheHalfSecondBeforeTheFreeCoinsKeepsTheCoins) {
    LoadShop();
    look().GetRewardedCoins();
    ASSERT_TRUE(RewardedShowing());
    services->networkA()->rewarded->EarnReward();
    services->networkA()->rewarded->Close();
    Frames(1);
    // Dress 1 is open, so it is worn at once. That selection must not replace the pending coin
    // request, or the 2000 coins would be lost.
    Press(1);
    Run(0.5);
    Frames(1);
    EXPECT_EQ(SaveData::Instance().Coins, 4000);
    EXPECT_EQ(SavedFile()["Coins"], 4000);
    EXPECT_EQ(Layer(kDress).sprite.name, SpriteName(kDress, 1));
}

TEST_F(AdvertUnlocking, FreeCoinsArriveOnScreenAndInTheSave) {
    LoadShop();
    look().GetRewardedCoins();
    ASSERT_TRUE(RewardedShowing());
    ASSERT_TRUE(testsupport::PayOutRewardedAdvert(*services));
    EXPECT_EQ(SaveData::Instance().Coins, 4000);
    EXPECT_EQ(look().TotalCoins->text, "4000");
    EXPECT_EQ(SavedFile()["Coins"], 4000);
}

TEST_F(AdvertUnlocking, AnAdvertClosedBeforeItsRewardUnlocksNothing) {
    LoadShop();
    Press(3);
    ASSERT_TRUE(RewardedShowing());
    services->networkA()->rewarded->Close();
    // Twice the reward's delay, so a reward that wrongly followed the close would have arrived by
    // now.
    Run(1.0);
    EXPECT_TRUE(Item(kDress, 3).isLocked);
    EXPECT_TRUE(Item(kDress, 3).videoBtn->activeSelf());
}

TEST_F(AdvertUnlocking, ARewardAfterLeavingTheSceneReachesNobody) {
    LoadShop();
    look().GetRewardedCoins();
    ASSERT_TRUE(RewardedShowing());
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("MainMenu"));
    // The look has to remove its listener on leaving, since the manager survives the scene change
    // and can still raise the event.
    EXPECT_EQ(manager->onRewardedVideoAdCompletedEvent.listenerCount(), 0);
    ASSERT_TRUE(testsupport::PayOutRewardedAdvert(*services));
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    EXPECT_FALSE(Logged("failed"));
}

TEST_F(AdvertUnlocking, ADisabledLookHearsNoRewardUntilEnabledAgain) {
    LoadShop();
    look().SetEnabled(false);
    EXPECT_EQ(manager->onRewardedVideoAdCompletedEvent.listenerCount(), 0);
    look().SetEnabled(true);
    // Exactly one: a second registration would make a single advert pay twice.
    EXPECT_EQ(manager->onRewardedVideoAdCompletedEvent.listenerCount(), 1);
}

}  // namespace
