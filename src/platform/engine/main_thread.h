#pragma once
// The main-thread executor: other threads post actions here, and the frame loop runs them
// on the main thread, in the order posted, in its next frame.
#include <functional>

namespace engine {

class MainThread {
public:
    // Safe to call from any thread.
    static void Post(std::function<void()> action);
    // Runs everything posted so far (the frame loop calls it).
    // Returns how many actions ran.
    static std::size_t Drain();
    // Whether actions wait to run.
    static bool Pending();
    // Called (on the posting thread) after each post, so that a back-end resting between
    // frames wakes for it; empty for none.
    static void SetWake(std::function<void()> wake);
    static void Clear();
    static bool IsMainThread();
    // Marks the calling thread as the main thread (the program and each test do it).
    static void BindToCurrentThread();
};

}  // namespace engine
