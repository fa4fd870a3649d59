#pragma once
// One paced turn of the window's loop: waits (for input or the step's time), then steps the
// game by `seconds` (or the measured time when negative) and draws when there is something
// new to show. The desktop's loop waits in the turn; the browser calls a turn for each of its
// animation frames and does the waiting itself, so its turns only poll.
// While nothing runs (no moving Update, tween, routine step, delayed call or advert, and no
// ambient motion that is shown), the loop rests: no steps and no looks at the scene until
// input, a posted action or the next timed wait is due. The step after a rest covers the
// rest's whole time, so that the game's clocks keep up with the real one.
#include "app/focus_ring_watch.h"
#include "app/frame_clock.h"
#include "app/frame_pacer.h"
#include "app/sdl/game_window.h"
#include "platform/engine/drawn_state.h"

namespace app {

class PacedLoop {
public:
    enum class Waits { InTheTurn, Elsewhere };
    PacedLoop(GameWindow& window, int fps, Waits waits = Waits::InTheTurn);

    // False when the window closed; `stepped` says whether a step ran.
    bool Turn(double seconds, bool& stepped);
    // Seconds on the loop's clock.
    static double Now();
    // Seconds from `now` until the loop has a step to run: 0 when it is due, infinity while
    // it rests with nothing timed ahead.
    double WaitSeconds(double now) const;
    bool resting() const { return resting_; }
    // The game was changed from outside its frames (a call from the page): the next turn
    // steps and looks.
    void Nudge() { nudged_ = true; }

private:
    // Whether the game is still after the step just run at `now`.
    bool StillAfterStep(double now, const engine::DrawnState::Changes& changes, bool forced);

    GameWindow& window_;
    FramePacer pacer_;
    FrameClock clock_;
    engine::DrawnState shown_;
    FocusRingWatch ring_;
    Waits waits_;
    bool resting_ = false;
    double restUntil_ = 0.0;
    bool nudged_ = true;
    bool workedBefore_ = true;
};

}  // namespace app
