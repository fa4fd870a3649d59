/*
 * Passes control between nested routines and arms their waits. Awaiting a child stores the parent
 * as its continuation and lends it the parent's entry; when the child ends, control goes straight
 * back to the parent. The entry's leaf moves along, down to the child and up again.
 */
#include "platform/engine/routine.h"

#include <stdexcept>

#include "platform/engine/time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // The child is finished and must not be resumed again, so the leaf moves back to the
        // parent.
        if (p.entry) p.entry->leaf = p.continuation;
        return p.continuation;
    }
    // An outermost routine has no continuation, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.entry = parent.promise().entry;
    if (child.entry) child.entry->leaf = handle_;
    return handle_;
}

void Routine::await_resume() const {
    // An error kept in the child surfaces at the parent's co_await, where the parent can catch it.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    detail::RoutineEntry* e = h.promise().entry;
    if (!e) throw std::logic_error("a routine waited outside StartRoutine");
    e->leaf = h;
    e->wake = kind;
    e->armedFrame = Time::frameCount;
    switch (kind) {
        case detail::WakeKind::Scaled: e->target = Time::time + seconds; break;
        case detail::WakeKind::Realtime: e->target = Time::realtimeSinceStartup + seconds; break;
        default: e->target = 0.0; break;
    }
    e->until = std::move(until);
}

WaitAwaiter Wait(double seconds) { return {detail::WakeKind::Scaled, seconds, {}}; }
WaitAwaiter WaitRealtime(double seconds) { return {detail::WakeKind::Realtime, seconds, {}}; }
WaitAwaiter NextFrame() { return {detail::WakeKind::Frame, 0.0, {}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {detail::WakeKind::Until, 0.0, std::move(condition)};
}

}  // namespace engine
