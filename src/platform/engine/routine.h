#pragma once
// Routines: timed sequences written as C++20 coroutines. Inside one:
//   co_await Wait(s)          s seconds of scaled time (stands still while the time scale is 0)
//   co_await WaitRealtime(s)  s seconds of real time
//   co_await NextFrame()      the next frame
//   co_await WaitUntil(pred)  the first later frame in which pred() holds
//   co_await OtherRoutine()   runs another routine as a step of this one
// A wait of s seconds resumes in the first later frame whose clock has reached its start
// plus s (within a microsecond). Routines are started with Behaviour::StartRoutine, which
// runs them at once up to their first wait; the owning component keeps them and they end
// with its object. A routine must be a member function or a free function: a capturing
// lambda dies before its coroutine does.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

using RoutineId = std::uint64_t;
class Behaviour;

namespace detail {
enum class WakeKind { Now, Scaled, Realtime, Frame, Until };
struct RoutineEntry {
    RoutineId id = 0;
    Behaviour* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // the innermost routine that is waiting
    WakeKind wake = WakeKind::Now;
    double target = 0.0;
    int armedFrame = 0;
    std::function<bool()> until;
    bool cancelled = false;
    bool running = false;
};
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

    Handle handle() const { return handle_; }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

struct WaitAwaiter {
    detail::WakeKind kind;
    double seconds = 0.0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(double seconds);
WaitAwaiter WaitRealtime(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
