#pragma once
// The daily reward's ladder: the first start on a calendar day offers the next step, coins
// for days one to six and a free item on day seven, after which the ladder starts again; a
// missed day starts it again too. The rules only read calendar day numbers, so a clock set
// back (a day before the last claim) offers nothing until the date passes that claim, and a
// clock set forward can take one step, as any new day does, and no more.
#include <array>
#include <optional>
#include <string>

struct DailyClaims {
    // The day of the last claim (a CalendarDay number) and its step on the ladder, 1 to 7.
    std::optional<int> lastDay;
    int step = 0;
    // A claim kept but not yet paid into the progress: what it pays and the coins the
    // progress held before, so that the next start can tell whether the payment landed.
    struct Unpaid {
        int coins = 0;
        int coinsBefore = 0;
        std::string item;  // a FreeItemGift key, for the seventh day
        bool operator==(const Unpaid&) const = default;
    };
    std::optional<Unpaid> unpaid;
    bool operator==(const DailyClaims&) const = default;
};

class DailyLadder {
public:
    DailyLadder() = delete;

    static constexpr int kSteps = 7;
    // Coins per step; the last step's reward is an item instead.
    static constexpr std::array<int, kSteps> kCoins = {100, 150, 200, 250, 300, 400, 0};
    static constexpr int kFreeItemStep = kSteps;

    struct Offer {
        int step = 1;
        int coins = 0;
        bool freeItem = false;
        bool operator==(const Offer&) const = default;
    };

    // What `today` offers: nothing when today's claim was made, or while the clock reads a
    // day before the last claim.
    static std::optional<Offer> OfferOn(const DailyClaims& claims, int today);
    // The step `today` would claim: the next one the day after a claim, else the first.
    static int StepOn(const DailyClaims& claims, int today);
    // Whether the clock reads a day before the last claim.
    static bool ClockBehind(const DailyClaims& claims, int today);
    // The claims once today's offer is taken (not yet paid: `unpaid` says what it pays).
    static DailyClaims Claimed(const DailyClaims& claims, int today, int coinsBefore, std::string item);
};
