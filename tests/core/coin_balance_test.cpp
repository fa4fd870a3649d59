/*
 * Exercises the coin balance that CoinBalance reads from and writes to the SaveData singleton:
 * spending, earning, labels that follow the number, and the single load of the save. Most cases
 * set SaveData::Instance().Coins directly as a starting point, call CoinBalance, then check the
 * number or the label's text. The record and the run state outlive a case, so the fixture puts
 * both back to creation values first.
 */
#include "core/coin_balance.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "support/engine_fixture.h"

namespace {

class CoinBalanceTest : public testsupport::EngineTest {
protected:
    // Without these resets the 777 coins and the Initialized flag left by one case would reach the
    // next, and LoadOnce would find its work already done.
    void SetUp() override {
        EngineTest::SetUp();
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NVO_SaveLoad::ResetFilePath();
    }
};

TEST_F(CoinBalanceTest, SpendTakesOnlyWhatTheBalanceHolds) {
    SaveData::Instance().Coins = 300;
    int changes = 0;
    const engine::ListenerId id = CoinBalance::Changed().AddListener([&changes] { ++changes; });
    EXPECT_FALSE(CoinBalance::Spend(301));
    EXPECT_EQ(CoinBalance::Coins(), 300);
    EXPECT_EQ(changes, 0) << "a refused price changes nothing";
    EXPECT_TRUE(CoinBalance::Spend(300));
    EXPECT_EQ(CoinBalance::Coins(), 0);
    EXPECT_EQ(changes, 1);
    // The listener holds a reference to the local counter, so it has to go before the counter
    // does.
    CoinBalance::Changed().RemoveListener(id);
}

TEST_F(CoinBalanceTest, EarningStopsAtTheTopOfTheRange) {
    // The balance is 10 short of the limit, so adding 2000 must stop at INT32_MAX and not wrap to
    // a negative number.
    SaveData::Instance().Coins = INT32_MAX - 10;
    CoinBalance::Earn(2000);
    EXPECT_EQ(CoinBalance::Coins(), INT32_MAX);
}

TEST_F(CoinBalanceTest, AFollowingLabelShowsEveryChangeWhileItsOwnerLives) {
    auto& owner = Object("Screen");
    auto& label = owner.AddChild("totalCoins").AddComponent<engine::Text>();
    SaveData::Instance().Coins = 120;
    CoinBalance::Follow(&label, &owner);
    EXPECT_EQ(label.text, "120");
    CoinBalance::Earn(30);
    EXPECT_EQ(label.text, "150");
    ASSERT_TRUE(CoinBalance::Spend(50));
    EXPECT_EQ(label.text, "100");
}

// The framework's screens open with "000" for an empty purse and, once a purchase has
// emptied it, show "0"; a record put back whole (a reset) is shown as a change.
TEST_F(CoinBalanceTest, AFollowerWritesItsFirstAndLaterBalancesEachInItsOwnWay) {
    auto& owner = Object("Screen");
    auto& label = owner.AddChild("totalCoins").AddComponent<engine::Text>();
    SaveData::Instance().Coins = 0;
    CoinBalance::Follow(&label, &owner, [](std::int32_t coins) { return "[" + std::to_string(coins) + "]"; });
    EXPECT_EQ(label.text, "[0]");
    // Earning nothing still counts as a change: the balance stays 0 but the text goes from "[0]"
    // to "0", because the given formatter serves the first text only.
    CoinBalance::Earn(0);
    EXPECT_EQ(label.text, "0");
    SaveData::Instance().Coins = 2000;
    CoinBalance::Replaced();
    EXPECT_EQ(label.text, "2000");
    EXPECT_EQ(CoinBalance::After(INT32_MAX), INT32_MAX) << "the same limit as Earn";
    EXPECT_EQ(CoinBalance::Coins(), 2000) << "After only tells";
}

TEST_F(CoinBalanceTest, TheSaveIsReadOncePerRun) {
    CoinBalance::LoadOnce();
    EXPECT_TRUE(GameManager::Instance().Initialized);
    // This number is in memory alone, so a second read of the file would replace it.
    SaveData::Instance().Coins = 777;
    // A later screen trusts the record in memory.
    CoinBalance::LoadOnce();
    EXPECT_EQ(CoinBalance::Coins(), 777);
}

}  // namespace
