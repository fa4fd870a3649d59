#pragma once
// What the command line chose for this run, for the services that read it (the simulated
// ad networks read the fill mode).
#include <cstdint>
#include <string>

namespace engine {

enum class AdFill { Fill, NoFill, Flaky };

struct LaunchOptions {
    static inline AdFill adFill = AdFill::Fill;
    static inline bool headless = true;
    static inline int fps = 60;
    // The run's seed (`--seed`, or a random one), for generators kept apart from the game's.
    static inline std::uint32_t seed = 20240611u;
};

}  // namespace engine
