/*
 * Plays a level won by tapping three targets and checks the kill count, the label, the coins and
 * the end of the time. LoadLevel adds the targets and a TapTargetsLevel wired to the game
 * controller while the gameplay scene is being built. The tests click targets and read the results
 * from GameManager and SaveData.
 */
#include "framework/tap_targets_level.h"

#include <gtest/gtest.h>

#include "gameplay_fixture.h"

namespace {

using fwtest::PressButton;
using fwtest::TimedLevel;

class TapTargetsLevelTest : public fwtest::GameplayTest {
protected:
    void LoadLevel(Gameplay_Level_Props level) {
        AlreadyLoaded();
        LoadGameplay({level, level}, "Fixture", [this](NVO_GameController& c) {
            // Both levels get targets of the same names, so target() searches inside the first
            // level and not the whole scene.
            for (auto& props : c.gameplay_Level_Props)
                for (int t = 0; t < 3; ++t) PressButton(*props.gameLevel, "target" + std::to_string(t));
            auto& object = c.gameObject().scene().CreateObject("TapTargetsLevel");
            logic = &object.AddComponent<TapTargetsLevel>();
            logic->gameController = &c;
            logic->killsLabel = c.gameplay_UI.totalKills;
        });
    }
    // The lookup also finds a target that has been hidden, which the repeated tap needs. The
    // result is not checked, so t must be 0 to 2.
    engine::Button& target(int t) {
        return *game->gameplay_Level_Props[0].gameLevel->Find("target" + std::to_string(t))->GetComponent<engine::Button>();
    }

    TapTargetsLevel* logic = nullptr;
};

TEST_F(TapTargetsLevelTest, ATimedLevelIsSetUpByItsLogic) {
    LoadLevel(TimedLevel(30));
    EXPECT_TRUE(shown(game->gameplay_UI.pauseBtn));
    EXPECT_TRUE(game->gameplay_Level_Props[0].gameLevel->activeSelf());
    EXPECT_TRUE(game->playerProps[0].player->activeSelf());
    EXPECT_EQ(game->gameplay_UI.totalKills->text, "0 / 3");
}

TEST_F(TapTargetsLevelTest, EachTapCountsAKillAndTheLastCompletesTheLevel) {
    Gameplay_Level_Props level = TimedLevel(30);
    level.isKillingIncluded = true;
    level.perKillReward = 10;
    level.winReward = 100;
    LoadLevel(level);
    ASSERT_TRUE(target(0).Click());
    // A target already down does not count twice.
    target(0).Click();
    target(1).Click();
    EXPECT_EQ(GameManager::Instance().totalKills, 2);
    EXPECT_EQ(game->gameplay_UI.totalKills->text, "2 / 3");
    EXPECT_FALSE(target(0).gameObject().activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    target(2).Click();
    EXPECT_EQ(logic->targetsLeft(), 0);
    // Nothing was paid after two kills. Completion pays it all at once: 2000 + 3 * 10 + 100 =
    // 2130.
    EXPECT_EQ(SaveData::Instance().Coins, 2130);
    Frames(1);
    EXPECT_TRUE(shown(game->gameplay_UI.levelCompletePanel));
}

TEST_F(TapTargetsLevelTest, OnceTheClockHasRunOutTapsCountNoMore) {
    LoadLevel(TimedLevel(2));
    Run(2.01);
    ASSERT_TRUE(GameManager::Instance().showStats);
    // Read after the time ran out, so only the effect of the late taps is measured.
    const int coins = SaveData::Instance().Coins;
    for (int t = 0; t < 3; ++t) target(t).Click();
    EXPECT_EQ(GameManager::Instance().totalKills, 0);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
}

}  // namespace
