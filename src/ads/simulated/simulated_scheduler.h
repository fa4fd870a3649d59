#pragma once
// The clock of a simulated ad network: its loads and initialisation finish after a latency
// measured on the real time of game frames (a time scale of 0 does not stop a download).
// It ticks with the engine's frame systems, which run before the actions posted from other
// threads, so work joined here is handed over in the same frame.
#include <functional>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {

class SimulatedScheduler : public FrameSystem {
public:
    SimulatedScheduler() = default;
    ~SimulatedScheduler() override;
    SimulatedScheduler(const SimulatedScheduler&) = delete;
    SimulatedScheduler& operator=(const SimulatedScheduler&) = delete;

    // Runs `action` at the first tick at least `seconds` from now.
    void After(double seconds, std::function<void()> action);
    void Tick() override;
    double SecondsToWork() const override;

private:
    struct Task {
        double due;
        std::function<void()> action;
    };
    double clock_ = 0.0;
    std::vector<Task> tasks_;
};

}  // namespace engine
