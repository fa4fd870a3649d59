#include "app/frame_pacer.h"

#include <algorithm>

namespace app {

FramePacer::FramePacer(double gameRate, double displayRate) {
    const double display = displayRate > 0.0 ? displayRate : kUnknownDisplayRate;
    interval_ = 1.0 / std::max(1.0, std::min(gameRate, display));
}

double FramePacer::WaitSeconds(double now) const { return std::max(0.0, nextStep_ - now); }

void FramePacer::Stepped(double now) {
    nextStep_ += interval_;
    if (nextStep_ < now) nextStep_ = now + interval_;
}

bool FramePacer::ShouldDraw(const engine::DrawnState::Changes& changes, double now, bool forced) {
    // A little slack, so that a step that comes a hair early is not put off to the next.
    const double ambientInterval = 1.0 / kAmbientRate - interval_ * 0.5;
    // Ambient motion left undrawn stays owed until a frame shows it.
    ambientOwed_ = ambientOwed_ || changes.ambient;
    // The first frame of a rest still shows what the pulse owes, so that the screen stands
    // still where the game does, not one undrawn step before it.
    const bool restShown = lastDrawn_ >= lastInput_ + kAmbientRestSeconds;
    const bool draw = forced || changes.drawn ||
                      (ambientOwed_ && (resting(now) ? !restShown : now - lastDrawn_ >= ambientInterval));
    if (draw) {
        lastDrawn_ = now;
        ambientOwed_ = false;
    }
    return draw;
}

}  // namespace app
