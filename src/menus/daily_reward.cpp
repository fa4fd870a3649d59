/*
 * Each day's offer comes from DailyLadder, worked out from the stored claims and today's day
 * number; Refresh turns it into the badge, tiles, ticks, button and message. Claim writes the debt
 * to the extras, lets Pay put it into the progress, then clears the debt. Settle finishes at the
 * next start what a stopped run left between those steps. The extras and the progress are saved
 * separately, so the order of the saves is what keeps a reward from being lost or doubled.
 */
#include "menus/daily_reward.h"

#include "core/coin_balance.h"
#include "core/calendar_day.h"
#include "core/free_item_gift.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/player_extras.h"
#include "core/save_data.h"
#include "core/screen_notice.h"
#include "platform/engine/time.h"
#include "platform/files/log.h"

namespace {
// Where this run first read the wall clock, against its own real clock: a wall clock that
// later runs ahead of the real one was moved.
struct RunAnchor {
    // Both are read at the same moment; only the growth since then is compared.
    std::chrono::system_clock::time_point wall;
    double real = 0.0;
    bool warned = false;
};
std::optional<RunAnchor>& runAnchor() {
    static std::optional<RunAnchor> anchor;
    return anchor;
}

std::string StepText(const DailyLadder::Offer& offer) {
    const std::string day = "Day " + std::to_string(offer.step) + ": ";
    return offer.freeItem ? day + "a free item" : day + std::to_string(offer.coins) + " coins";
}
std::string BalanceText(std::int32_t coins) { return "You have " + std::to_string(coins) + " coins"; }
}  // namespace

void DailyReward::ResetRun() { runAnchor().reset(); }

void DailyReward::Start() {
    CoinBalance::LoadOnce();
    // Needs the loaded progress, since it judges an old claim by the current coins and locks, and
    // comes before Refresh so that the panel shows the settled state.
    Settle();
    CoinBalance::Follow(dailyCoins, this, BalanceText, BalanceText);
    Refresh();
    if (dailyPanel) dailyPanel->SetActive(false);
}

int DailyReward::Today() {
    const auto now = clock();
    WarnIfClockJumped(now);
    return CalendarDay::Of(now);
}

// The first call sets the anchor and so finds no difference. If the wall clock has since moved 120
// minutes but the real clock 30, it is 90 minutes ahead, over the one-hour tolerance, and warns. A
// clock set back gives a negative difference and stays silent.
void DailyReward::WarnIfClockJumped(std::chrono::system_clock::time_point now) {
    auto& anchor = runAnchor();
    const double real = engine::Time::realtimeSinceStartup;
    if (!anchor) anchor = RunAnchor{now, real, false};
    const auto realPassed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(real - anchor->real));
    if (anchor->warned || now - anchor->wall - realPassed <= kAheadTolerance) return;
    anchor->warned = true;
    const std::string line = "The clock moved ahead: daily rewards still come one a day";
    engine::Log::Warning(line);
    ScreenNotice::Show(line);
}

void DailyReward::Refresh() {
    const DailyClaims& claims = PlayerExtras::Shared().daily;
    const int today = Today();
    offer_ = DailyLadder::OfferOn(claims, today);
    if (dailyBadge) dailyBadge->SetActive(offer_.has_value());
    // The ladder as the player climbs it: today's step, or the one after the last claim.
    const int shown = offer_ ? offer_->step : claims.step;
    // With step 3 on offer, steps 1 and 2 are ticked and tile 3 is highlighted; once 3 is claimed
    // and nothing is on offer, tile 3 stays highlighted and gets its tick too.
    const int claimedUpTo = offer_ ? offer_->step - 1 : claims.step;
    for (std::size_t i = 0; i < dayTile.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        if (dayTile[i]) dayTile[i]->sprite = step == shown ? todayTile : otherTile;
        // The tick list may be shorter than the tile list.
        if (i < dayTick.size() && dayTick[i]) dayTick[i]->SetActive(step <= claimedUpTo);
    }
    if (claimButton) claimButton->gameObject().SetActive(offer_.has_value());
    if (!dailyMessage) return;
    // The middle case reads `lastDay` without a test, so ClockBehind may be true only when a last
    // day is stored.
    if (offer_)
        dailyMessage->text = StepText(*offer_);
    else if (DailyLadder::ClockBehind(claims, today))
        dailyMessage->text = "The next reward comes after " + CalendarDay::Text(*claims.lastDay);
    else
        dailyMessage->text = "Come back tomorrow for the next reward";
}

void DailyReward::ShowDaily() {
    Refresh();
    if (dailyPanel) dailyPanel->SetActive(true);
}

void DailyReward::HideDaily() {
    if (dailyPanel) dailyPanel->SetActive(false);
}

void DailyReward::Claim() {
    PlayerExtras& extras = PlayerExtras::Shared();
    const int today = Today();
    // Asked afresh instead of using `offer_`, because the day may have changed since the panel was
    // drawn and a second press must find nothing left.
    const auto offer = DailyLadder::OfferOn(extras.daily, today);
    if (!offer) return Refresh();
    // Kept to put the claims back if the save fails.
    const DailyClaims before = extras.daily;
    const std::string item = offer->freeItem ? FreeItemGift::Pick() : std::string();
    extras.daily = DailyLadder::Claimed(before, today, SaveData::Instance().Coins, item);
    // No item could be picked, so the debt is changed to coins before it is written; Settle would
    // then pay the same amount.
    if (offer->freeItem && item.empty()) extras.daily.unpaid->coins = FreeItemGift::kCoinsInstead;
    // Kept first: a claim that is not on disk is not paid, so no kill can pay it twice.
    if (!PlayerExtras::SaveShared()) {
        extras.daily = before;
        Refresh();
        if (dailyMessage) dailyMessage->text = "The reward could not be kept just now: try again";
        return;
    }
    const std::string paid = Pay(*extras.daily.unpaid);
    extras.daily.unpaid.reset();
    // If this save doesn't reach the disk, the file still holds the debt and Settle decides at the
    // next start whether it was paid.
    PlayerExtras::SaveShared();
    Refresh();
    // Set after Refresh, which writes its own text into the same label.
    if (dailyMessage) dailyMessage->text = paid;
}

void DailyReward::Settle() {
    PlayerExtras& extras = PlayerExtras::Shared();
    if (!extras.daily.unpaid) return;
    const DailyClaims::Unpaid owed = *extras.daily.unpaid;
    // An item is paid once it is open; coins once the progress holds more than before.
    const bool landed = owed.item.empty() ? SaveData::Instance().Coins != owed.coinsBefore : !FreeItemGift::IsLocked(owed.item);
    // With 100 coins before the claim, a progress still at 100 means the payment is missing and is
    // made now; any other amount counts as paid.
    if (!landed) Pay(owed);
    // Cleared only after Pay has saved the progress; the other way round, a stop in between would
    // lose the reward.
    extras.daily.unpaid.reset();
    PlayerExtras::SaveShared();
}

std::string DailyReward::Pay(const DailyClaims::Unpaid& owed) {
    std::string said;
    // Unlock can fail, and the claim then falls through to coins, so the player gets something
    // either way.
    if (!owed.item.empty() && FreeItemGift::Unlock(owed.item)) {
        said = FreeItemGift::Describe(owed.item) + " is yours!";
    } else {
        // An item opened meanwhile some other way is paid as coins instead.
        const int coins = owed.item.empty() ? owed.coins : FreeItemGift::kCoinsInstead;
        CoinBalance::Earn(coins);
        said = "+" + std::to_string(coins) + " coins!";
    }
    NVO_SaveLoad::SaveProgress();
    return said;
}
