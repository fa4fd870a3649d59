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
    static void Drain();
    static void Clear();
    static bool IsMainThread();
    // Marks the calling thread as the main thread (the program and each test do it).
    static void BindToCurrentThread();
};

}  // namespace engine
