#pragma once
// The daily reward on the main menu. It never comes up by itself: a gift button waits on the
// menu, with a dot while a reward is there, and the panel opens only when the player presses
// it. The panel shows the seven days of the ladder (DailyLadder), the ones claimed ticked,
// and one claim button.
//
// A claim is kept before it is paid: it is written to the extras file with what it pays,
// then paid into the progress and saved, then marked paid. A start that finds a claim still
// marked unpaid (the game was killed in between) compares the progress's coins with what
// they were before the claim and pays only when the payment did not land, so a reward is
// never paid twice nor lost. A claim that cannot be written pays nothing and can be tried
// again.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/daily_ladder.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"

class DailyReward : public engine::Behaviour {
public:
    // The dot on the menu's gift button, shown while a reward waits.
    engine::Ref<engine::GameObject> dailyBadge;
    engine::Ref<engine::GameObject> dailyPanel;
    // One tile per step of the ladder, and the tick over each one claimed.
    std::vector<engine::Ref<engine::Image>> dayTile;
    std::vector<engine::Ref<engine::GameObject>> dayTick;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> dailyMessage;
    engine::Ref<engine::Text> dailyCoins;
    // The tiles' pictures: the step today offers, and the others.
    engine::Sprite todayTile;
    engine::Sprite otherTile;

    // A clock set ahead while the game runs by more than this is said to the player, once.
    static constexpr std::chrono::hours kAheadTolerance{1};

    // The wall clock the days are read from; tests set their own.
    static inline std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    // Forgets what this run saw of the clock (a test's fresh run).
    static void ResetRun();

    void ShowDaily();
    void HideDaily();
    void Claim();

    // The step the panel offers today, if any.
    std::optional<DailyLadder::Offer> Offered() const { return offer_; }

protected:
    void Start() override;

private:
    int Today();
    void Refresh();
    // Pays a kept claim that is not paid yet, or marks it paid when the progress shows it was.
    void Settle();
    // Puts the claim's reward into the progress and saves it; the text that says what it was.
    std::string Pay(const DailyClaims::Unpaid& owed);
    // The one warning of a clock that moved ahead while the game was running.
    void WarnIfClockJumped(std::chrono::system_clock::time_point now);

    std::optional<DailyLadder::Offer> offer_;
};
