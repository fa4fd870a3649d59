/*
 * Both methods measure from whichever of them ran last, and a time that steps back gives 0.
 */
#include "app/frame_clock.h"

#include <algorithm>

namespace app {

double FrameClock::Tick(double now) {
    const double elapsed = last_ < 0.0 ? 0.0 : std::clamp(now - last_, 0.0, kLongestFrame);
    last_ = now;
    return elapsed;
}

double FrameClock::Resume(double now) {
    const double elapsed = last_ < 0.0 ? 0.0 : std::max(0.0, now - last_);
    last_ = now;
    return elapsed;
}

}  // namespace app
