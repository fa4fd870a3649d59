#include "platform/engine/time.h"

#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(0);
    return g;
}
}  // namespace

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    timeScale = 1.0f;
    time = unscaledTime = realtimeSinceStartup = 0.0;
    frameCount = 0;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-shift keeps the draw uniform enough without the library's unspecified algorithm,
    // so a seed plays the same everywhere.
    const std::uint64_t r = (static_cast<std::uint64_t>(generator()()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r));
}

float Random::value() { return static_cast<float>(generator()() >> 8) / 16777215.0f; }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

void Random::InitState(std::uint32_t seed) { generator().seed(seed); }

}  // namespace engine
