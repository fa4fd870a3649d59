#include "ads/simulated/simulated_scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/engine/time.h"

namespace engine {

SimulatedScheduler::~SimulatedScheduler() { Engine::Get().RemoveSystem(this); }

void SimulatedScheduler::After(double seconds, std::function<void()> action) {
    tasks_.push_back({clock_ + seconds, std::move(action)});
    // Registered afresh each time, since an engine reset forgets its systems.
    Engine::Get().RemoveSystem(this);
    Engine::Get().AddSystem(this);
}

double SimulatedScheduler::SecondsToWork() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Task& task : tasks_) soonest = std::min(soonest, task.due - clock_);
    return std::max(0.0, soonest);
}

void SimulatedScheduler::Tick() {
    clock_ += Time::unscaledDeltaTime;
    // Due tasks leave the list before they run: a task may schedule more.
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (it->due <= clock_ + Time::kEpsilon) {
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    if (tasks_.empty()) Engine::Get().RemoveSystem(this);
    for (auto& task : due) Engine::Guard("simulated ad network", task.action);
}

}  // namespace engine
