/*
 * Plays the main menu's daily reward over simulated days, with missed days, clock changes, failed
 * writes and a kill between the claim and its payment. The reward reads the date through
 * DailyReward::clock, which returns the fixture's now, so a test sets now and then calls Restart,
 * ShowDaily and Claim. Restart clears the shared state in memory and keeps the files, which shows
 * what was really saved. The game's own time moves separately, through Run, so the two clocks can
 * be made to disagree.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "core/calendar_day.h"
#include "core/daily_ladder.h"
#include "core/player_extras.h"
#include "core/string_table.h"
#include "menus/daily_reward.h"
#include "menus_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/files/file_ops.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// The main menu's daily reward in a scene of its own; each Restart is a new run of the game
// on the same data folder.
class DailyRewardTest : public menustest::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        PlayerExtras::ResetShared();
        DailyReward::ResetRun();
        // The clock is static and this lambda holds the fixture's address, so TearDown has to put
        // the system clock back before the fixture is gone.
        DailyReward::clock = [this] { return now; };
    }
    void TearDown() override {
        DailyReward::clock = Clock::now;
        DailyReward::ResetRun();
        PlayerExtras::ResetShared();
        MenusTest::TearDown();
    }

    // A fresh process: nothing in memory, the files as they were left.
    void Restart() {
        // All shared state is reset before the menu loads, because the start of the reward must
        // find only what the files hold.
        PlayerExtras::ResetShared();
        DailyReward::ResetRun();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        engine::Time::Reset();
        LoadMenu();
    }

    void LoadMenu() {
        // Building the scene stores the new component in daily, so a pointer kept from before a
        // load must not be used afterwards.
        engine::Engine::Get().SetBuildList({{"Menu", [this](engine::Scene& s) {
                                                auto& root = s.CreateObject("MainMenu");
                                                daily = &root.AddChild("DailyReward").AddComponent<DailyReward>();
                                                daily->dailyBadge = &root.AddChild("dailyBadge");
                                                auto& panel = root.AddChild("dailyPanel");
                                                daily->dailyPanel = &panel;
                                                for (int i = 0; i < DailyLadder::kSteps; ++i) {
                                                    auto& tile = panel.AddChild("dayTile" + std::to_string(i));
                                                    daily->dayTile.emplace_back(&tile.AddComponent<engine::Image>());
                                                    // Tiles and ticks are added in pairs, so one index
                                                    // serves a step in both lists.
                                                    daily->dayTick.emplace_back(&tile.AddChild("dayTick" + std::to_string(i)));
                                                }
                                                daily->claimButton = &panel.AddChild("Claim").AddComponent<engine::Button>();
                                                daily->dailyMessage = &panel.AddChild("dailyMessage").AddComponent<engine::Text>();
                                                daily->dailyCoins = &panel.AddChild("dailyCoins").AddComponent<engine::Text>();
                                                daily->todayTile = engine::Sprite("today");
                                                daily->otherTile = engine::Sprite("other");
                                            }}});
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("Menu"));
        Frames(1);
    }

    // Midday of day `n` counted from the first day of the tests.
    static Clock::time_point Day(int n) {
        // Works on day numbers, so n may be negative and months need no care: -2 gives 2026-11-29,
        // whose year, month and day are then cut from fixed places in the text.
        const int first = *CalendarDay::Parse("2026-12-01");
        std::tm noon{};
        const std::string text = CalendarDay::Text(first + n);
        noon.tm_year = std::stoi(text.substr(0, 4)) - 1900;
        noon.tm_mon = std::stoi(text.substr(5, 2)) - 1;
        noon.tm_mday = std::stoi(text.substr(8, 2));
        // Noon keeps the date the same even if daylight saving shifts the hour, and -1 lets mktime
        // decide whether it applies.
        noon.tm_hour = 12;
        noon.tm_isdst = -1;
        return Clock::from_time_t(std::mktime(&noon));
    }

    int Coins() const { return SaveData::Instance().Coins; }
    // Steps count from 1, which leaves 0 free to mean that nothing is offered.
    int Offered() const { return daily->Offered() ? daily->Offered()->step : 0; }
    std::string Message() const { return daily->dailyMessage->text; }

    Clock::time_point now = Day(0);
    DailyReward* daily = nullptr;
};

// One start of the game on a day: the step it offers (0: none) and what a claim pays.
struct ClockMove {
    // Counted from Day(0) and negative for a clock set back before it.
    int day;
    int offered;
    // The total for two taps, so it also catches a second payment.
    int coinsPaid;
};
struct ClockMovesCase {
    const char* name;
    std::vector<ClockMove> starts;
};

class DailyRewardClockMoves : public DailyRewardTest, public ::testing::WithParamInterface<ClockMovesCase> {};

TEST_P(DailyRewardClockMoves, EachStartOffersItsStepAndOneTapPaysIt) {
    Restart();
    for (std::size_t i = 0; i < GetParam().starts.size(); ++i) {
        const ClockMove& move = GetParam().starts[i];
        SCOPED_TRACE("start " + std::to_string(i + 1) + " on day " + std::to_string(move.day));
        now = Day(move.day);
        Restart();
        // It waits on the menu: the panel stays closed, the dot says a reward is there.
        EXPECT_FALSE(daily->dailyPanel->activeSelf());
        EXPECT_EQ(daily->dailyBadge->activeSelf(), move.offered != 0);
        EXPECT_EQ(Offered(), move.offered);
        daily->ShowDaily();
        EXPECT_EQ(daily->claimButton->gameObject().activeSelf(), move.offered != 0);
        // Read after the restart, which has loaded the coins again from the save.
        const int before = Coins();
        // What the panel says has its Hindi too.
        EXPECT_TRUE(StringTable::Covers(Message())) << Message();
        daily->Claim();
        daily->Claim();
        EXPECT_EQ(Coins() - before, move.coinsPaid);
        EXPECT_TRUE(StringTable::Covers(Message())) << Message();
        EXPECT_TRUE(StringTable::Covers(daily->dailyCoins->text)) << daily->dailyCoins->text;
        EXPECT_FALSE(daily->dailyBadge->activeSelf());
    }
}

// The next day continues the ladder and a gap returns it to step 1. A day that is not later than
// the last claimed one offers nothing. In ClockSetBack the last claim is on day 1, so days -2 and
// 1 give 0 and day 2 goes on to step 3 for 200. In ClockSetForward the jump to day 5 starts over
// at step 1, day 1 and day 5 then give nothing, and day 6 offers step 2.
INSTANTIATE_TEST_SUITE_P(
    Starts, DailyRewardClockMoves,
    ::testing::Values(
        ClockMovesCase{"DayOneToSix", {{0, 1, 100}, {1, 2, 150}, {2, 3, 200}, {3, 4, 250}, {4, 5, 300}, {5, 6, 400}}},
        ClockMovesCase{"AMissedDay", {{0, 1, 100}, {1, 2, 150}, {3, 1, 100}}},
        ClockMovesCase{"ClockSetBack", {{0, 1, 100}, {1, 2, 150}, {-2, 0, 0}, {1, 0, 0}, {2, 3, 200}}},
        ClockMovesCase{"ClockSetForward", {{0, 1, 100}, {5, 1, 100}, {1, 0, 0}, {5, 0, 0}, {6, 2, 150}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DailyRewardTest, TheSeventhDayOpensALockedItemOrPaysCoinsWhenAllAreOpen) {
    SaveData::Instance().Locks("casualElements").List("dressLocked") = {false, true, false};
    // Step 6 was claimed the day before Day(0) and nothing is left unpaid, so today is step 7.
    PlayerExtras::Shared().daily = {*CalendarDay::Parse("2026-11-30"), 6, std::nullopt};
    // LoadMenu and not Restart, which would wipe the locks and the daily state just set in memory.
    LoadMenu();
    EXPECT_EQ(Offered(), 7);
    const int before = Coins();
    daily->Claim();
    EXPECT_EQ(SaveData::Instance().Locks("casualElements").List("dressLocked"), (LockList{false, false, false}));
    // The opened item is the whole reward; coins are paid only when no lock is left.
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Message(), "A new item in the Casual look is yours!");
    EXPECT_TRUE(StringTable::Covers(Message()));

    // The next ladder's seventh day, with nothing left to open.
    PlayerExtras::Shared().daily = {*CalendarDay::Parse("2026-11-30"), 6, std::nullopt};
    // No reload is needed: the claim works from the shared state as it is now, not from an offer
    // kept since the menu started.
    daily->Claim();
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(DailyRewardTest, AClaimThatCannotBeKeptPaysNothingAndCanBeTriedAgain) {
    Restart();
    {
        // Every file operation from the first one on fails as if the disk were full. The scope
        // ends with the block, so the second claim can write again.
        engine::FaultyFileOps full(1, engine::FaultyFileOps::Mode::FromThenOn, ENOSPC);
        engine::FileOps::Scoped failing(full);
        daily->Claim();
    }
    EXPECT_EQ(Coins(), 2000);
    // The failed claim must also be undone in memory, or today would count as claimed without
    // having been paid.
    EXPECT_EQ(Offered(), 1);
    EXPECT_EQ(Message(), "The reward could not be kept just now: try again");
    daily->Claim();
    EXPECT_EQ(Coins(), 2100);
    // A new start reads the files, which shows that the second claim reached them and was not only
    // in memory.
    Restart();
    EXPECT_EQ(Coins(), 2100);
    EXPECT_EQ(Offered(), 0);
}

// Killed after the claim reached the extras file: whether the progress was saved with the
// coins or not, the next start leaves them paid once.
TEST_F(DailyRewardTest, AKillBetweenTheClaimAndThePaymentNeverPaysTwiceNorLoses) {
    for (const bool paymentLanded : {false, true}) {
        SCOPED_TRACE(paymentLanded ? "the payment was saved" : "the payment was not saved");
        Restart();
        const int today = CalendarDay::Of(now);
        // Sets up both moments at which the game may have died: the save holds 2000 if the payment
        // was lost and 2100 if it landed.
        SaveData::Instance().Coins = 2000 + (paymentLanded ? 100 : 0);
        NVO_SaveLoad::SaveProgress();
        // Both passes record the same claim with 2000, the balance before payment. A start that
        // finds 2000 in the save still owes the 100, and one that finds 2100 owes nothing.
        PlayerExtras::Shared().daily = DailyLadder::Claimed({}, today, 2000, "");
        ASSERT_TRUE(PlayerExtras::SaveShared());

        Restart();
        EXPECT_EQ(Coins(), 2100);
        EXPECT_EQ(Offered(), 0);
        EXPECT_FALSE(PlayerExtras::Shared().daily.unpaid.has_value());
        // A second start must not settle the same claim again.
        Restart();
        EXPECT_EQ(Coins(), 2100);
        // Removes both files so the next pass does not begin with this one's claim and coins.
        std::filesystem::remove(PlayerExtras::FilePath());
        std::filesystem::remove(NVO_SaveLoad::FilePath());
    }
}

TEST_F(DailyRewardTest, AClockMovedAheadWhileTheGameRunsIsSaidOnceAndStillPaysOneDay) {
    Restart();
    daily->Claim();
    EXPECT_EQ(Coins(), 2100);
    // Three days later by the clock, a minute later by the game's own clock.
    Run(60.0);
    // The wall clock gains three days and a minute while the game ran for one minute, so three
    // days are unaccounted for.
    now += 3 * 24h + 60s;
    daily->ShowDaily();
    EXPECT_TRUE(Logged("The clock moved ahead", engine::LogLevel::Warning));
    // The days in between were missed, so the ladder is back at step 1 and pays 100, not three
    // days' worth.
    EXPECT_EQ(Offered(), 1);
    daily->Claim();
    EXPECT_EQ(Coins(), 2200);
    // Clears the first warning, so the next check sees only what the second jump logs. That jump
    // is a full day without any game time, yet the same run does not warn again.
    engine::Log::Clear();
    now += 24h;
    daily->ShowDaily();
    EXPECT_FALSE(Logged("The clock moved ahead", engine::LogLevel::Warning));
    EXPECT_EQ(Offered(), 2);
}

TEST_F(DailyRewardTest, AClockThatOnlyRunsOnDoesNotWarn) {
    Restart();
    // Both clocks advance by the same 120 seconds, so there is no gap to report.
    Run(120.0);
    now += 120s;
    daily->ShowDaily();
    EXPECT_FALSE(Logged("The clock moved ahead", engine::LogLevel::Warning));
}

}  // namespace
