#pragma once
// Whether a simulated network fills a load, by the `--ads` mode: always, never, or half the
// time. The half-the-time draws come from a generator of their own, so adverts do not
// disturb the game's random numbers; it is seeded from the run's seed (`--seed`) and the
// network's own stream number, so another seed gives another pattern of failures.
#include <cstdint>
#include <random>
#include <string>

#include "platform/engine/launch_options.h"

namespace engine {

class SimulatedFill {
public:
    explicit SimulatedFill(AdFill mode, std::uint32_t stream = 0);
    AdFill mode() const { return mode_; }
    // Empty units and placeholder texts ("ENTER_..._HERE") never fill.
    bool Fills(const std::string& adUnitId);
    static bool IsPlaceholder(const std::string& adUnitId);

private:
    AdFill mode_;
    std::mt19937 draws_;
};

}  // namespace engine
