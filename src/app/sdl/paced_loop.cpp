#include "app/sdl/paced_loop.h"

#include "app/advert_cover.h"

namespace app {

double PacedLoop::Now() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

PacedLoop::PacedLoop(GameWindow& window, int fps, Waits waits)
    : window_(window), pacer_(fps, window.displayRate()), waits_(waits) {
    // The start counts as the player's: the screen rests only after a while of nothing.
    pacer_.InputAt(Now());
}

bool PacedLoop::Turn(double seconds, bool& stepped) {
    stepped = false;
    if (!window_.WaitEvents(waits_ == Waits::InTheTurn ? pacer_.WaitSeconds(Now()) : 0.0)) return false;
    const double t = Now();
    if (window_.TakeInput()) pacer_.InputAt(t);
    // Woken by input before the step is due: the step keeps its time.
    if (pacer_.WaitSeconds(t) > 0.0) return true;
    const double measured = clock_.Tick(t);
    window_.Step(seconds < 0.0 ? measured : seconds);
    pacer_.Stepped(t);
    stepped = true;
    // The advert's cover counts down by itself, over a game held still.
    const bool ringMoved = ring_.Changed();
    const bool forced = window_.TakeRedraw() || AdvertShowing() || ringMoved;
    if (pacer_.ShouldDraw(shown_.Look(), t, forced)) window_.Present();
    return true;
}

}  // namespace app
