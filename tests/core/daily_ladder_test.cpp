#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar_day.h"
#include "core/daily_ladder.h"

namespace {

// One start of the game: the day its clock reads (relative to the first), the step it
// should offer (0: none) and whether the player claims it.
struct Start {
    int day;
    int offered;
    bool claims = true;
};
struct LadderCase {
    const char* name;
    std::vector<Start> starts;
};

class DailyLadderMoves : public ::testing::TestWithParam<LadderCase> {};

TEST_P(DailyLadderMoves, OffersEachStartItsStep) {
    const int first = *CalendarDay::Parse("2026-12-01");
    DailyClaims claims;
    for (std::size_t i = 0; i < GetParam().starts.size(); ++i) {
        const Start& start = GetParam().starts[i];
        const int today = first + start.day;
        const auto offer = DailyLadder::OfferOn(claims, today);
        SCOPED_TRACE("start " + std::to_string(i + 1) + " on " + CalendarDay::Text(today));
        ASSERT_EQ(offer.has_value(), start.offered != 0);
        if (!offer) continue;
        EXPECT_EQ(offer->step, start.offered);
        EXPECT_EQ(offer->coins, DailyLadder::kCoins[static_cast<std::size_t>(start.offered - 1)]);
        EXPECT_EQ(offer->freeItem, start.offered == 7);
        if (start.claims) claims = DailyLadder::Claimed(claims, today, 0, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    ClockMoves, DailyLadderMoves,
    ::testing::Values(
        LadderCase{"DayOneToSevenThenAgain", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}, {8, 2}}},
        LadderCase{"SecondStartOfADayOffersNothing", {{0, 1}, {0, 0}, {1, 2}, {1, 0}}},
        LadderCase{"AMissedDayStartsAgain", {{0, 1}, {1, 2}, {2, 3}, {4, 1}, {5, 2}}},
        LadderCase{"AnUnclaimedDayIsMissedToo", {{0, 1}, {1, 2, false}, {2, 1}}},
        // Back a week: nothing until the date passes the last claim, then the ladder goes on.
        LadderCase{"ClockSetBack", {{0, 1}, {1, 2}, {-6, 0}, {0, 0}, {1, 0}, {2, 3}}},
        // Ahead three days: one step (a missed day), and back on the real date nothing until
        // it passes the claim made ahead.
        LadderCase{"ClockSetForward", {{0, 1}, {3, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 2}}},
        LadderCase{"ClockSetForwardADayAtATime", {{0, 1}, {1, 2}, {2, 3}, {0, 0}, {1, 0}, {2, 0}, {3, 4}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DailyLadder, AClaimKeepsWhatItPaysUntilPaid) {
    const int today = *CalendarDay::Parse("2026-12-25");
    DailyClaims claims;
    claims.lastDay = today - 1;
    claims.step = 6;
    const DailyClaims next = DailyLadder::Claimed(claims, today, 4321, "casualElements/dressLocked/3");
    EXPECT_EQ(next.lastDay, today);
    EXPECT_EQ(next.step, 7);
    ASSERT_TRUE(next.unpaid.has_value());
    EXPECT_EQ(next.unpaid->coins, 0);
    EXPECT_EQ(next.unpaid->coinsBefore, 4321);
    EXPECT_EQ(next.unpaid->item, "casualElements/dressLocked/3");
}

TEST(CalendarDay, TextAndNumberRoundTripAndBadDatesAreRefused) {
    for (const char* text : {"1970-01-01", "2026-02-28", "2028-02-29", "2026-12-31"}) {
        const auto day = CalendarDay::Parse(text);
        ASSERT_TRUE(day.has_value()) << text;
        EXPECT_EQ(CalendarDay::Text(*day), text);
    }
    EXPECT_EQ(*CalendarDay::Parse("2027-01-01") - *CalendarDay::Parse("2026-12-31"), 1);
    for (const char* text : {"", "2026-13-01", "2026-02-30", "2026-1-01", "2026/01/01", "20x6-01-01", "2026-01-011"})
        EXPECT_FALSE(CalendarDay::Parse(text).has_value()) << text;
}

}  // namespace
