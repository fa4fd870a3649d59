#pragma once
// When a back-end steps the game, draws, and how long it waits in between; no window code,
// so that every back-end (the desktop window, the browser's animation frames) paces alike.
//   - The game steps on its own clock, at its frame rate capped at the display's, whatever
//     the driver says about waiting for the screen: the time to wait is the loop's to keep.
//   - A step draws only when something shown changed. Ambient motion (a pulse) alone draws
//     at a lower rate, and not at all once nobody has played for a while: the screen rests
//     while the game, and its clocks, go on as before.
#include "platform/engine/drawn_state.h"

namespace app {

class FramePacer {
public:
    // Ambient motion alone is drawn at this rate: smooth to the eye at a fraction of the cost.
    static constexpr double kAmbientRate = 30.0;
    // After so many seconds without input, ambient motion alone draws nothing.
    static constexpr double kAmbientRestSeconds = 10.0;
    static constexpr double kUnknownDisplayRate = 60.0;

    // `gameRate`: the game's frames a second; `displayRate`: the screen's refresh rate
    // (0 when unknown).
    FramePacer(double gameRate, double displayRate);

    double interval() const { return interval_; }
    // Seconds from `now` until the next step is due (0 when it is).
    double WaitSeconds(double now) const;
    // A step ran at `now`: the next is due one interval after the last was due, or one
    // interval from now when the loop fell behind (no catch-up burst).
    void Stepped(double now);
    // Input (a press, a key, a resize) at `now`: ambient motion shows again.
    void InputAt(double now) { lastInput_ = now; }
    // Whether the frame of a step with these changes is drawn; `forced` for a screen lost
    // or drawn over (an advert, a resize).
    bool ShouldDraw(const engine::DrawnState::Changes& changes, double now, bool forced = false);
    bool resting(double now) const { return now - lastInput_ >= kAmbientRestSeconds; }

private:
    double interval_;
    double nextStep_ = 0.0;
    double lastInput_ = 0.0;
    double lastDrawn_ = -1.0e9;
    bool ambientOwed_ = false;
};

}  // namespace app
