// Routines (timed sequences) and delayed calls: started, resumed when their waits end,
// stopped with their owners.
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_impl.h"
#include "platform/engine/game_object.h"
#include "platform/files/log.h"
#include "platform/engine/time.h"

namespace engine {

// Runs the routine up to its first wait before returning. The result is 0 when nothing was
// started; real ids begin at 1, because the counter is incremented before use.
RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.handle()) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Cannot start a routine on " + owner.gameObject().path() + ": the object is hidden");
        return 0;
    }
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->id = ++impl_->nextRoutine;
    entry->owner = &owner;
    // From here the entry owns the coroutine, and SweepRoutines is what destroys it.
    Routine::Handle h = routine.release();
    h.promise().entry = entry.get();
    entry->root = h;
    entry->leaf = h;
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // the vector grows. The id is copied because the sweep may free the entry.
    detail::RoutineEntry& e = *entry;
    const RoutineId id = e.id;
    impl_->routines.push_back(std::move(entry));
    impl_->Resume(e);
    // A routine that ended before its first wait is swept here, so `e` may be gone now.
    if (!impl_->inRoutineStage) impl_->SweepRoutines();
    return id;
}

// Only sets a flag: a routine that stops itself runs on to its next suspension and is freed by a
// later sweep.
void Engine::StopRoutine(RoutineId id) {
    for (auto& e : impl_->routines)
        if (e->id == id) e->cancelled = true;
}

void Engine::StopAllRoutines(const Behaviour& owner) { impl_->StopOwned(owner); }

void Engine::Impl::StopOwned(const Behaviour& owner) {
    for (auto& e : routines)
        if (e->owner == &owner) {
            e->cancelled = true;
            // The entry can outlive its component until the sweep, so the pointer to it is dropped
            // now.
            e->owner = nullptr;
        }
}

int Engine::runningRoutineCount() const {
    int n = 0;
    for (auto& e : impl_->routines) n += (!e->cancelled && !e->root.done()) ? 1 : 0;
    return n;
}

bool Engine::Impl::Due(const detail::RoutineEntry& e) const {
    if (e.cancelled || e.running || e.root.done()) return false;
    if (e.wake == detail::WakeKind::Now) return true;
    // Every wait but Now takes at least one frame: one armed in frame 10 is not looked at before
    // frame 11, even if its target has already passed.
    if (Time::frameCount <= e.armedFrame) return false;
    switch (e.wake) {
        case detail::WakeKind::Scaled: return Time::time + Time::kEpsilon >= e.target;
        // This clock also advances in Step while a gate holds the frame, and it ignores timeScale,
        // unlike the scaled one.
        case detail::WakeKind::Realtime: return Time::realtimeSinceStartup + Time::kEpsilon >= e.target;
        case detail::WakeKind::Until: {
            // Stays true if the condition throws, so a failing condition ends the wait instead of
            // being logged again in each frame.
            bool ready = true;
            try {
                ready = !e.until || e.until();
            } catch (const std::exception& ex) {
                Log::Error(std::string("WaitUntil condition failed: ") + ex.what());
            }
            return ready;
        }
        default: return true;
    }
}

void Engine::Impl::Resume(detail::RoutineEntry& e) {
    // While this is set, Due refuses the entry and SweepRoutines keeps it, so a nested
    // StartRoutine cannot destroy the coroutine that is executing.
    e.running = true;
    e.leaf.resume();
    e.running = false;
    if (!e.root.done()) return;
    auto root = Routine::Handle::from_address(e.root.address());
    // An exception that ended the routine was kept in its promise; rethrowing it inside Guard
    // reports it under the owner like one from any other callback.
    if (auto error = root.promise().error) {
        Guard(e.owner, "routine", [error] { std::rethrow_exception(error); });
    }
}

void Engine::Impl::SweepRoutines() {
    std::erase_if(routines, [](const std::unique_ptr<detail::RoutineEntry>& e) {
        if (e->running || !(e->cancelled || e->root.done())) return false;
        e->root.destroy();
        return true;
    });
}

// The target is on the scaled clock: with timeScale 0.5, a delay of 2 seconds takes 4 real ones. A
// delay of 0 still waits for the next frame, because armedFrame is the current one.
void Engine::AddInvoke(Behaviour& owner, std::function<void()> action, double seconds) {
    impl_->invokes.push_back({&owner, Time::time + seconds, Time::frameCount, std::move(action)});
}

void Engine::CancelInvokes(const Behaviour& owner) {
    for (auto& inv : impl_->invokes)
        if (inv.owner == &owner) inv.cancelled = true;
}

}  // namespace engine
