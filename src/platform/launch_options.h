#pragma once
// What the command line chose for this run, for the services that read it (the simulated
// ad networks read the fill mode).
#include <string>

namespace engine {

enum class AdFill { Fill, NoFill, Flaky };

struct LaunchOptions {
    static inline AdFill adFill = AdFill::Fill;
    static inline bool headless = true;
    static inline int fps = 60;
};

}  // namespace engine
