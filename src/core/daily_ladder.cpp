/*
 * Works out daily rewards from the claims passed in, without reading a clock or saving. Claimed
 * does not check whether today is open, so ask OfferOn first.
 */
#include "core/daily_ladder.h"

int DailyLadder::StepOn(const DailyClaims& claims, int today) {
    // After step 3 on day 100, day 101 gives 4 and day 102 gives 1. Step 7 leads back to 1.
    if (claims.lastDay && today == *claims.lastDay + 1 && claims.step >= 1 && claims.step < kSteps) return claims.step + 1;
    return 1;
}

bool DailyLadder::ClockBehind(const DailyClaims& claims, int today) { return claims.lastDay && today < *claims.lastDay; }

std::optional<DailyLadder::Offer> DailyLadder::OfferOn(const DailyClaims& claims, int today) {
    if (claims.lastDay && today <= *claims.lastDay) return std::nullopt;
    const int step = StepOn(claims, today);
    return Offer{step, kCoins[static_cast<std::size_t>(step - 1)], step == kFreeItemStep};
}

DailyClaims DailyLadder::Claimed(const DailyClaims& claims, int today, int coinsBefore, std::string item) {
    DailyClaims next = claims;
    next.step = StepOn(claims, today);
    next.lastDay = today;
    next.unpaid = DailyClaims::Unpaid{kCoins[static_cast<std::size_t>(next.step - 1)], coinsBefore, std::move(item)};
    return next;
}
