/*
 * Turns the overlay's state into cover texts, and turns presses, the back key and scripted play
 * into its Close. It keeps no state, so each call reads the overlay afresh.
 */
#include "app/advert_cover.h"

#include <cmath>

#include "ads/simulated/simulated_advert_overlay.h"

namespace app {
namespace {
engine::SimulatedAdvertOverlay& overlay() { return engine::SimulatedAdvertOverlay::Get(); }
}  // namespace

bool AdvertShowing() { return overlay().showing(); }

AdvertCoverText DescribeAdvert() {
    const auto& o = overlay();
    const bool rewarded = o.format() == engine::SimulatedAdvertFormat::Rewarded;
    const double left = o.secondsLeft();
    // The countdown stops within a microsecond of zero.
    const bool running = left > 1e-6;
    AdvertCoverText t;
    t.title = "Test advert";
    t.source = o.network() + " \xC2\xB7 " + engine::SimulatedAdvertOverlay::FormatName(o.format());
    // Rounds up, so 2.4 shows 3; the microsecond taken off first keeps 2.0000005 at 2.
    if (running) t.countdown = std::to_string(static_cast<int>(std::ceil(left - 1e-6)));
    if (rewarded) t.note = o.rewardEarned() ? "Reward earned: close the advert" : "Closing now gives no reward";
    else t.note = running ? "The game goes on when the advert closes" : "Close the advert to go on";
    return t;
}

// Press handling and the focus cover both read this rectangle, so a change here moves both.
engine::CanvasRect AdvertCloseControl() { return {{430.0f, 850.0f}, {70.0f, 70.0f}, 0.0f}; }

bool PressAdvertCover(glm::vec2 p) {
    if (!AdvertShowing()) return false;
    if (AdvertCloseControl().Contains(p)) overlay().Close();
    return true;
}

void CloseAdvertWhenDone() {
    if (AdvertShowing() && overlay().secondsLeft() <= 1e-6) overlay().Close();
}

bool BackOnAdvertCover() {
    if (!AdvertShowing()) return false;
    // Closes at once, even while the countdown runs.
    overlay().Close();
    return true;
}

}  // namespace app
