#pragma once
// A token that wrapped actions check before they run, so that a report scheduled or posted
// by a simulated advert object is dropped once the object is gone. Main thread only.
#include <functional>
#include <memory>

namespace engine {

class SimulatedLifetime {
public:
    std::function<void()> Wrap(std::function<void()> action) const {
        return [alive = std::weak_ptr<int>(token_), action = std::move(action)] {
            if (!alive.expired()) action();
        };
    }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace engine
