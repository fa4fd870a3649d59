/*
 * Plays levels through NVO_GameController and checks the clock, the pay, the unlocking of levels,
 * the panels and the way out to other scenes. Choices and settings go into GameManager and
 * SaveData before LoadGameplay, because the controller reads them as it starts; kills, objectives
 * and clock values are set afterwards, because starting resets them. Pay is checked in SaveData
 * and in places also in the saved file and on the labels. A new game holds 2000 coins, which the
 * expected totals build on.
 */
#include "framework/nvo_game_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "gameplay_fixture.h"
#include "platform/engine/time.h"

namespace {

using fwtest::TimedLevel;

class GameControllerTest : public fwtest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // Must follow the base SetUp, which resets GameManager and would clear the flag again.
        AlreadyLoaded();
    }
};

// The first two fields go into the clock; the last three are the text and the values that SetTime
// should leave behind.
struct ClockCase {
    int minutes;
    int seconds;
    std::string text;
    int minutesAfter;
    int secondsAfter;
};

TEST_F(GameControllerTest, TheTimerTextFollowsTheMinutesAndSeconds) {
    LoadGameplay({TimedLevel(90)});
    // Sixty seconds are shown as 00. With 2 and 0, a minute is borrowed: the clock then holds 1
    // and 60 and reads "01 : 00". With 0 and 0 there is no minute to borrow, so nothing changes.
    const ClockCase cases[] = {
        {1, 30, "01 : 30", 1, 30}, {0, 60, "00 : 00", 0, 60}, {2, 0, "01 : 00", 1, 60},
        {0, 5, "00 : 05", 0, 5},   {12, 9, "12 : 09", 12, 9}, {0, 0, "00 : 00", 0, 0},
    };
    for (const auto& c : cases) {
        game->totalMinutes = c.minutes;
        game->totalSeconds = c.seconds;
        game->SetTime();
        EXPECT_EQ(timer(), c.text) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(game->levelTime, c.text);
        EXPECT_EQ(game->totalMinutes, c.minutesAfter);
        EXPECT_EQ(game->totalSeconds, c.secondsAfter);
    }
}

struct LevelClockCase {
    int seconds;
    std::string atStart;
    std::string afterOneTick;
};

TEST_F(GameControllerTest, ALevelsClockStartsFromItsLengthAndTicksEachRealSecond) {
    // Whole minutes start with the seconds at 60, shown as 00. So 60 seconds reads "00 : 00" at
    // first and "00 : 59" a tick later, and 120 goes from "01 : 00" to "01 : 59".
    const LevelClockCase cases[] = {{90, "01 : 30", "01 : 29"}, {60, "00 : 00", "00 : 59"}, {120, "01 : 00", "01 : 59"}};
    for (const auto& c : cases) {
        LoadGameplay({TimedLevel(c.seconds)});
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(timer(), c.atStart);
        // The two runs fall just before and just after the first full second, so a tick that comes
        // early or late is caught.
        Run(0.99);
        EXPECT_EQ(timer(), c.atStart);
        Run(0.02);
        EXPECT_EQ(timer(), c.afterOneTick);
        EXPECT_EQ(PlaysOf("countDownSFX"), 1);
        // The list of played sounds outlives the scene; clearing it lets the next case count its
        // own single tick.
        engine::AudioSource::ClearPlayed();
    }
}

TEST_F(GameControllerTest, TheCountdownRunsOnRealTimeAndHoldsWhilePaused) {
    LoadGameplay({TimedLevel(30)});
    // With game time stopped, the clock must still lose three seconds, from 30 to 27.
    engine::Time::timeScale = 0.0f;
    Run(3.01);
    EXPECT_EQ(timer(), "00 : 27");
    game->PauseGame();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_TRUE(shown(game->gameplay_UI.pausePanel));
    Run(5.0);
    EXPECT_EQ(timer(), "00 : 27");
    game->ResumeGame();
    // Resuming sets the scale to 1; it doesn't bring back the 0 that stood before the pause.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause);
    Run(1.0);
    EXPECT_EQ(timer(), "00 : 26");
}

// PauseGame flips timerPaused, so a second call sets it back to false and two more seconds come
// off the 30.
TEST_F(GameControllerTest, PausingTwiceWithoutResumingLetsTheCountdownRun) {
    LoadGameplay({TimedLevel(30)});
    game->PauseGame();
    game->PauseGame();
    EXPECT_FALSE(game->timerPaused);
    Run(2.01);
    EXPECT_EQ(timer(), "00 : 28");
}

TEST_F(GameControllerTest, StartResetsTheRunCountersAndShowsLevelAndCoins) {
    GameManager& run = GameManager::Instance();
    // Leftovers from an earlier run, written before loading so that the start has something to
    // clear.
    run.totalKills = 4;
    run.objectivesAchieved = 2;
    run.showStats = true;
    run.stopPlaying = true;
    run.selectedLevel = 1;
    SaveData::Instance().Coins = 0;
    LoadGameplay({TimedLevel(30), TimedLevel(40)});
    EXPECT_EQ(run.totalKills, 0);
    EXPECT_EQ(run.objectivesAchieved, 0);
    EXPECT_FALSE(run.showStats);
    EXPECT_FALSE(run.stopPlaying);
    EXPECT_EQ(game->currentLevel, 1);
    // selectedLevel counts from 0 and the label from 1, so index 1 reads "2".
    EXPECT_EQ(game->gameplay_UI.gameLevel->text, "2");
    // An empty purse reads "0" on this label, not the "000" that CoinsText gives.
    EXPECT_EQ(game->gameplay_UI.totalCoins->text, "0");
    EXPECT_FALSE(shown(game->gameplay_UI.pauseBtn));
}

TEST_F(GameControllerTest, DebugModeTakesLevelPlayerAndTextureFromItsOwnNumbers) {
    LoadGameplay({TimedLevel(30), TimedLevel(45)}, "Fixture", [](NVO_GameController& c) {
        // The debug numbers count from 1, so 2 becomes index 1 in each case and the second level's
        // 45 seconds are on the clock.
        c.isDebug = true;
        c.playLevel = 2;
        c.currentPlayer = 2;
        c.currentTexture = 2;
    });
    const GameManager& run = GameManager::Instance();
    EXPECT_EQ(run.selectedLevel, 1);
    EXPECT_EQ(run.selectedPlayer, 1);
    EXPECT_EQ(run.selectedTexture, 1);
    EXPECT_EQ(game->currentLevel, 1);
    EXPECT_EQ(game->currentPlayer, 1);
    EXPECT_EQ(timer(), "00 : 45");
}

TEST_F(GameControllerTest, ALevelWithoutTimerOrInstructionIsSetUpAtOnce) {
    GameManager::Instance().selectedPlayer = 1;
    GameManager::Instance().selectedTexture = 1;
    Gameplay_Level_Props untimed;
    LoadGameplay({untimed, untimed});
    EXPECT_FALSE(game->gameplay_UI.levelTime->gameObject().parent()->activeSelf());
    EXPECT_TRUE(shown(game->gameplay_UI.pauseBtn));
    EXPECT_TRUE(game->gameplay_Level_Props[0].gameLevel->activeSelf());
    // The level and the player that weren't chosen are destroyed, and their references read as
    // empty only after this frame.
    Frames(1);
    EXPECT_FALSE(game->gameplay_Level_Props[1].gameLevel);
    EXPECT_FALSE(game->playerProps[0].player);
    const Gameplay_PlayerProps& player = game->playerProps[1];
    EXPECT_TRUE(player.player->activeSelf());
    EXPECT_TRUE(player.playerControls->activeSelf());
    EXPECT_TRUE(player.playerCamera->activeSelf());
    EXPECT_TRUE(player.playerCamera->GetComponent<engine::Camera>()->enabled());
    // Player 1 stands at the spawn point of level 0, x 100 and angle 0: the place follows the
    // level, not the player's index.
    EXPECT_FLOAT_EQ(player.player->transform.position().x, 100.0f);
    EXPECT_FLOAT_EQ(player.player->transform.eulerAngles().z, 0.0f);
    const auto& materials = player.player->GetComponent<engine::MeshRenderer>()->materials;
    // Texture index 1 picks skin_1 for the body material; the eyes keep no texture.
    EXPECT_EQ(materials[0].mainTexture().name, "framework/skin_1");
    EXPECT_EQ(materials[1].mainTexture().name, "");
}

TEST_F(GameControllerTest, TheInstructionIsTypedOutOnRealTimeWhileTheGameStandsStill) {
    Gameplay_Level_Props level = TimedLevel(20);
    level.showInstruction = true;
    level.levelInstruction = "Tap é!";
    LoadGameplay({level});
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(shown(game->gameplay_UI.instructionPanel));
    // One character appears per frame, and LoadGameplay has already run the first one. Four more
    // frames reach "Tap é", where the two bytes of é arrive together.
    EXPECT_EQ(game->gameplay_UI.startInstruction->text, "T");
    Frames(1);
    EXPECT_EQ(game->gameplay_UI.startInstruction->text, "Ta");
    Frames(3);
    EXPECT_EQ(game->gameplay_UI.startInstruction->text, "Tap é");
    Run(1.0);
    EXPECT_EQ(game->gameplay_UI.startInstruction->text, "Tap é!");
    // The clock waits for the player.
    EXPECT_EQ(timer(), "00 : 20");
    // Starts game time and the clock together, so the second spent reading above costs the player
    // nothing.
    game->StartPlaying();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(shown(game->gameplay_UI.instructionPanel));
    Run(1.01);
    EXPECT_EQ(timer(), "00 : 19");
}

TEST_F(GameControllerTest, CompletingALevelPaysTheWorkedExample) {
    Gameplay_Level_Props level = TimedLevel(60);
    level.timeReward = 100;
    level.winReward = 200;
    LoadGameplay({level, TimedLevel(60)});
    // Sets the clock by hand to half the level's length, to make the time part exact.
    game->totalMinutes = 0;
    game->totalSeconds = 30;
    game->LevelComplete();
    // The time part is (30 - 1) / 60 of 100, cut down to 48. With the win reward of 200 that makes
    // 248, on top of the 2000 coins at the start.
    EXPECT_EQ(SaveData::Instance().Coins, 2248);
    EXPECT_EQ(game->totalReward, 248);
    EXPECT_EQ(game->gameplay_UI.levelCompleteCoins->text, "248");
    EXPECT_EQ(game->gameplay_UI.gameCompleteCoins->text, "248");
    EXPECT_EQ(SavedFile()["Coins"], 2248);
}

TEST_F(GameControllerTest, KillsAndObjectivesArePaidWhenTheLevelCountsThem) {
    Gameplay_Level_Props level;
    level.winReward = 50;
    level.isKillingIncluded = true;
    level.perKillReward = 10;
    level.isObjecttiveIncluded = true;
    level.perObjectiveReward = 7;
    Gameplay_Level_Props uncounted = level;
    uncounted.isKillingIncluded = false;
    uncounted.isObjecttiveIncluded = false;
    // Three kills at 10 and two objectives at 7 add 30 and 14 to the 50 for winning, 94 in all.
    // With both switches off, the same counts pay just the 50.
    for (const auto& [config, expected] : std::vector<std::pair<Gameplay_Level_Props, int>>{{level, 50 + 30 + 14}, {uncounted, 50}}) {
        SaveData::Instance().Coins = 0;
        LoadGameplay({config, config});
        // Set after loading, because the controller's start puts both counters back to 0.
        GameManager::Instance().totalKills = 3;
        GameManager::Instance().objectivesAchieved = 2;
        game->LevelComplete();
        EXPECT_EQ(SaveData::Instance().Coins, expected);
        EXPECT_EQ(game->gameplay_UI.levelCompleteCoins->text, std::to_string(expected));
    }
}

TEST_F(GameControllerTest, TheCompletionPanelComesAfterTheWinDelayAndStopsTheGame) {
    LoadGameplay({TimedLevel(60), TimedLevel(60)});
    game->GameWinDelay = 1.5f;
    game->LevelComplete();
    // 1.4 seconds, then 1.6 in total, lie on either side of the 1.5 second delay.
    Run(1.4);
    EXPECT_FALSE(shown(game->gameplay_UI.levelCompletePanel));
    Run(0.2);
    EXPECT_TRUE(shown(game->gameplay_UI.levelCompletePanel));
    EXPECT_FALSE(game->soundProps.bgMusic->isPlaying());
    EXPECT_EQ(PlaysOf("winSFX"), 1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(game->gameplay_UI.totalCoins->text, std::to_string(SaveData::Instance().Coins));
}

// selectedLevel is an index from 0 while levelsUnlocked is a count, so the highest open level is
// the one where selectedLevel + 1 equals the count.
struct UnlockCase {
    int selectedLevel;
    int levelsUnlocked;
    int expected;
    bool gameComplete;
};

TEST_F(GameControllerTest, OnlyCompletingTheHighestUnlockedLevelOpensTheNextOne) {
    // Level 0 of 1 open raises the count to 2; replaying level 1 with 3 open changes nothing;
    // level 2 of 3 gives 4. The last of the four levels has no next one, so the count stays at 4
    // and the game-complete panel shows instead.
    const UnlockCase cases[] = {{0, 1, 2, false}, {1, 3, 3, false}, {2, 3, 4, false}, {3, 4, 4, true}};
    for (const auto& c : cases) {
        GameManager::Instance().selectedLevel = c.selectedLevel;
        SaveData::Instance().LevelsUnlocked = c.levelsUnlocked;
        LoadGameplay({TimedLevel(60), TimedLevel(60), TimedLevel(60), TimedLevel(60)});
        game->LevelComplete();
        // With GameWinDelay left at its default, the panel is up by the next frame.
        Frames(1);
        SCOPED_TRACE(c.selectedLevel);
        EXPECT_EQ(SaveData::Instance().LevelsUnlocked, c.expected);
        EXPECT_EQ(SavedFile()["LevelsUnlocked"], c.expected);
        EXPECT_EQ(shown(game->gameplay_UI.gameCompletePanel), c.gameComplete);
        EXPECT_EQ(shown(game->gameplay_UI.levelCompletePanel), !c.gameComplete);
    }
}

TEST_F(GameControllerTest, AFailedTimedLevelPaysItsTimePartThenTheLoseRewardAndSavesBoth) {
    Gameplay_Level_Props level = TimedLevel(4);
    level.timeReward = 40;
    level.loseReward = 40;
    level.isKillingIncluded = true;
    level.perKillReward = 5;
    LoadGameplay({level});
    GameManager::Instance().totalKills = 2;
    Run(4.01);
    // At 00 : 00 the time part is the share of one second short of none: -1/4 of 40.
    EXPECT_TRUE(GameManager::Instance().showStats);
    // Two kills at 5 add 10, the time part takes 10 away, and the lose reward adds 40. The first
    // two cancel out, which is why the label below reads "0".
    EXPECT_EQ(SaveData::Instance().Coins, 2000 + 10 - 10 + 40);
    EXPECT_EQ(SavedFile()["Coins"], 2040);
    EXPECT_EQ(game->gameplay_UI.levelCompleteCoins->text, "0");
    const Gameplay_Level_Props& after = game->gameplay_Level_Props[0];
    // The controller clears these rewards in its own copy of the level, so paying from that copy
    // again would add nothing for time or kills.
    EXPECT_EQ(after.timeReward, 0);
    EXPECT_EQ(after.perKillReward, 0);
    EXPECT_FALSE(shown(game->playerProps[0].playerControls));
    // The pay is done at once when time runs out, but the panel needs one more frame.
    Frames(1);
    EXPECT_TRUE(shown(game->gameplay_UI.levelFailPanel));
    EXPECT_EQ(PlaysOf("loseSFX"), 1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(game->gameplay_UI.totalCoins->text, "2040");
}

TEST_F(GameControllerTest, ALevelWithoutFailOnTimeUpJustStopsItsClock) {
    LoadGameplay({TimedLevel(2, false)});
    // Three seconds beyond the end: the clock must stay at zero, with no failure and no pay.
    Run(5.0);
    EXPECT_EQ(timer(), "00 : 00");
    EXPECT_FALSE(GameManager::Instance().showStats);
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
}

TEST_F(GameControllerTest, ACompletedLevelCannotRunOutOfTimeAfterwards) {
    Gameplay_Level_Props level = TimedLevel(5);
    level.winReward = 100;
    level.loseReward = 40;
    LoadGameplay({level, TimedLevel(5)});
    Run(1.01);
    game->LevelComplete();
    // Taken after the win has been paid, so any later change would come from the clock running
    // out.
    const int paid = SaveData::Instance().Coins;
    // Longer than the four seconds left, so a clock still running would fail the level in this
    // time.
    Run(10.0);
    EXPECT_EQ(SaveData::Instance().Coins, paid);
    EXPECT_FALSE(shown(game->gameplay_UI.levelFailPanel));
    EXPECT_EQ(timer(), "00 : 04");
}

TEST_F(GameControllerTest, DoubleYourRewardPaysTheLevelsRewardAgainOnEachCall) {
    Gameplay_Level_Props level;
    level.winReward = 120;
    LoadGameplay({level, level});
    game->LevelComplete();
    ASSERT_EQ(SaveData::Instance().Coins, 2120);
    // Each call adds the original 120, not the doubled amount: 2120, 2240, then 2360. The
    // completion label shows the sum so far, 240 after the first call.
    game->DoubleYourReward();
    EXPECT_EQ(SaveData::Instance().Coins, 2240);
    EXPECT_EQ(game->gameplay_UI.levelCompleteCoins->text, "240");
    EXPECT_EQ(game->gameplay_UI.totalCoins->text, "2240");
    game->DoubleYourReward();
    EXPECT_EQ(SavedFile()["Coins"], 2360);
}

TEST_F(GameControllerTest, EveryRewardStopsAtTheLargestTotalInsteadOfWrappingRound) {
    Gameplay_Level_Props level = TimedLevel(60);
    level.timeReward = 100;
    level.winReward = 200;
    level.loseReward = 50;
    // Three ways of being paid: winning, winning and doubling, and failing. They share one list
    // and so run under the same conditions.
    const std::function<void(NVO_GameController&)> payouts[] = {
        [](NVO_GameController& g) { g.LevelComplete(); },
        [](NVO_GameController& g) {
            g.LevelComplete();
            g.DoubleYourReward();
        },
        [](NVO_GameController& g) { g.LevelFailed(); },
    };
    for (const auto& pay : payouts) {
        LoadGameplay({level, level});
        // The purse is already full, so adding even one coin would overflow a 32-bit int. Half the
        // time is left, which keeps the time part above zero.
        SaveData::Instance().Coins = INT32_MAX;
        game->totalMinutes = 0;
        game->totalSeconds = 30;
        pay(*game);
        EXPECT_EQ(SaveData::Instance().Coins, INT32_MAX);
        EXPECT_EQ(SavedFile()["Coins"], INT32_MAX);
    }
}

TEST_F(GameControllerTest, NextLevelMovesOnButNotPastTheLastLevel) {
    // Index 2 is the last of three levels: the choice stays there, yet the loading panel still
    // appears.
    for (const auto& [selected, expected] : std::vector<std::pair<int, int>>{{0, 1}, {2, 2}}) {
        GameManager::Instance().selectedLevel = selected;
        LoadGameplay({TimedLevel(60), TimedLevel(60), TimedLevel(60)});
        game->NextLevel();
        EXPECT_EQ(GameManager::Instance().selectedLevel, expected);
        EXPECT_TRUE(shown(game->gameplay_UI.loadingPanel));
    }
}

TEST_F(GameControllerTest, LeavingWaitsARealSecondThenLoadsBehindTheProgress) {
    LoadGameplay({TimedLevel(60), TimedLevel(60)});
    // Winning first stops game time, so the wait before leaving can finish only if it runs on real
    // time.
    game->LevelComplete();
    Frames(1);
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    fwtest::LoadProbe probe;
    probe.label = game->gameplay_UI.loadProgressText;
    probe.bar = game->gameplay_UI.loadingBarFill;
    // The engine is given a pointer to a local object, so the probe has to be removed again before
    // this test ends.
    engine::Engine::Get().AddSystem(&probe);
    game->MainMenu();
    EXPECT_FALSE(shown(game->gameplay_UI.levelCompletePanel));
    // Just short of the full second, so no progress may have been written yet.
    Run(0.98);
    EXPECT_TRUE(probe.texts.empty() || probe.texts.back().empty());
    bool fullDrawn = false;
    // Limited to 20 frames, so a load that never lands fails the test instead of hanging it.
    for (int frame = 0; frame < 20 && ActiveScene() == "Fixture"; ++frame) {
        Frames(1);
        // Asked again after the frame, because the scene may have changed during it and `game`
        // must not be used then.
        if (ActiveScene() == "Fixture")
            fullDrawn = fullDrawn || (game->gameplay_UI.loadProgressText->text == "100%" &&
                                      game->gameplay_UI.loadingBarFill->fillAmount() == 1.0f);
    }
    engine::Engine::Get().RemoveSystem(&probe);
    EXPECT_EQ(ActiveScene(), "MyMainMenu");
    // The full bar and "100%" stay on screen for a frame before the switch.
    EXPECT_TRUE(fullDrawn);
    EXPECT_TRUE(probe.Saw("45%"));
    EXPECT_NE(std::find(probe.fills.begin(), probe.fills.end(), 0.45f), probe.fills.end());
    // Once the scene is gone the probe's references are empty and it records nothing more, so the
    // last entries are what the loading panel showed at the end.
    EXPECT_EQ(probe.texts.back(), "100%");
    EXPECT_EQ(probe.fills.back(), 1.0f);
}

TEST_F(GameControllerTest, RetryLoadsTheSameSceneAgain) {
    // Using the framework's own scene name keeps LoadFixture from adding an empty scene under it,
    // so the retry runs this builder again.
    LoadGameplay({TimedLevel(60)}, "MyGamePlay");
    game->RetryLevel();
    // Covers the one-second wait before loading; the six frames after it are for the load itself.
    Run(1.2);
    Frames(6);
    EXPECT_EQ(ActiveScene(), "MyGamePlay");
    // The scene's name was the same before the retry, so finding the controller shows that the
    // gameplay scene itself is there.
    EXPECT_NE(engine::Engine::Get().activeScene().Find("GameController"), nullptr);
}

TEST_F(GameControllerTest, SettingsSwitchOffMusicAndEverySoundEffect) {
    // Music and effects have separate settings: isMusic governs bgMusic, isSound the five sources
    // in the list below.
    SaveData::Instance().isMusic = false;
    SaveData::Instance().isSound = false;
    LoadGameplay({TimedLevel(60)});
    EXPECT_FALSE(game->soundProps.bgMusic->enabled());
    for (const auto* s : {&game->soundProps.countDownSFX, &game->soundProps.winSFX, &game->soundProps.loseSFX,
                          &game->soundProps.gameCompleteSFX, &game->soundProps.defaultBtnSFX})
        EXPECT_FALSE((*s)->enabled());
    // Two ticks pass, which would otherwise have played the countdown sound twice.
    Run(2.01);
    EXPECT_EQ(PlaysOf("countDownSFX"), 0);
}

}  // namespace
