#pragma once
// One paced turn of the window's loop: waits (for input or the step's time), then steps the
// game by `seconds` (or the measured time when negative) and draws when there is something
// new to show. The desktop's loop waits in the turn; the browser calls a turn for each of its
// animation frames and does the waiting itself, so its turns only poll.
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

private:
    GameWindow& window_;
    FramePacer pacer_;
    FrameClock clock_;
    engine::DrawnState shown_;
    FocusRingWatch ring_;
    Waits waits_;
};

}  // namespace app
