// What the frames to come hold: a back-end that rests while the game is still asks how long
// it may wait before a frame has work.
#include <algorithm>
#include <limits>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_impl.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"

namespace engine {
namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

// Real seconds until the scaled clock reaches `target`; never while time stands still.
double untilScaled(double target) {
    if (Time::timeScale <= 0.0f) return kNever;
    return std::max(0.0, (target - Time::time) / Time::timeScale);
}
}  // namespace

Engine::Ahead Engine::LookAhead() const {
    const Impl& m = *impl_;
    Ahead ahead{kNever, false};
    if (!m.pendingStarts.empty() || m.pendingLoad >= 0 || (m.async && !m.async->isDone) || MainThread::Pending())
        return {0.0, false};
    for (const Behaviour* b : m.updates) {
        if (!b || !b->live_ || !b->started_) continue;
        const Behaviour::Pace pace = b->UpdatePace();
        if (pace == Behaviour::Pace::Moves) return {0.0, false};
        if (pace == Behaviour::Pace::Decorates) ahead.decorating = true;
    }
    for (const auto& e : m.routines) {
        if (e->cancelled || e->root.done()) continue;
        switch (e->wake) {
            case detail::WakeKind::Scaled: ahead.seconds = std::min(ahead.seconds, untilScaled(e->target)); break;
            case detail::WakeKind::Realtime:
                ahead.seconds = std::min(ahead.seconds, std::max(0.0, e->target - Time::realtimeSinceStartup));
                break;
            // The next frame, or a condition looked at every frame.
            default: ahead.seconds = 0.0; break;
        }
    }
    for (const detail::Invocation& inv : m.invokes)
        if (!inv.cancelled) ahead.seconds = std::min(ahead.seconds, untilScaled(inv.target));
    for (const FrameSystem* s : m.systems) ahead.seconds = std::min(ahead.seconds, s->SecondsToWork());
    return ahead;
}

}  // namespace engine
