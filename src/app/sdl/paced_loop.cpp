#include "app/sdl/paced_loop.h"

#include <algorithm>

#include "app/advert_cover.h"
#include "platform/engine/engine.h"
#include "platform/engine/main_thread.h"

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

double PacedLoop::WaitSeconds(double now) const {
    const double step = pacer_.WaitSeconds(now);
    return resting_ ? std::max(step, restUntil_ - now) : step;
}

bool PacedLoop::Turn(double seconds, bool& stepped) {
    stepped = false;
    if (!window_.WaitEvents(waits_ == Waits::InTheTurn ? WaitSeconds(Now()) : 0.0)) return false;
    const double t = Now();
    if (window_.TakeInput()) {
        pacer_.InputAt(t);
        nudged_ = true;
    }
    // Input, a call from outside or an action posted from another thread ends a rest.
    if (nudged_ || engine::MainThread::Pending()) resting_ = false;
    // Woken by input before the step is due: the step keeps its time.
    if (WaitSeconds(t) > 0.0) return true;
    const bool afterRest = resting_;
    resting_ = false;
    const double measured = afterRest ? clock_.Resume(t) : clock_.Tick(t);
    window_.Step(seconds < 0.0 ? measured : seconds);
    pacer_.Stepped(t);
    stepped = true;
    // The advert's cover counts down by itself, over a game held still.
    const bool ringMoved = ring_.Changed();
    const bool forced = window_.TakeRedraw() || AdvertShowing() || ringMoved;
    // Two frames in a row that ran nothing but Updates that follow changed nothing: the
    // second answered to all the first did. No look at the scene then.
    const bool worked = engine::Engine::Get().lastFrameWorked();
    const bool decorating = !pacer_.resting(t) && engine::Engine::Get().LookAhead().decorating;
    const bool look = worked || workedBefore_ || nudged_ || forced || decorating;
    const engine::DrawnState::Changes changes = look ? shown_.Look() : engine::DrawnState::Changes{};
    workedBefore_ = worked || nudged_;
    nudged_ = false;
    if (pacer_.ShouldDraw(changes, t, forced)) window_.Present();
    // A script steps at a fixed rate and never rests.
    if (seconds < 0.0) resting_ = StillAfterStep(t, changes, forced);
    // What moved was stretched from the sizes drawn on its way; it rests at its own.
    if (resting_) window_.PresentSettled();
    return true;
}

bool PacedLoop::StillAfterStep(double now, const engine::DrawnState::Changes& changes, bool forced) {
    engine::Engine& engine = engine::Engine::Get();
    if (engine.lastFrameWorked() || changes.drawn || forced || AdvertShowing()) return false;
    const engine::Engine::Ahead ahead = engine.LookAhead();
    if (ahead.seconds <= 0.0 || (ahead.decorating && !pacer_.resting(now))) return false;
    restUntil_ = now + ahead.seconds;
    return true;
}

}  // namespace app
