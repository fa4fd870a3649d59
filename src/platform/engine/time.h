#pragma once
// The two clocks and the frame counter, read once per frame. The back-end supplies the
// real frame time; `deltaTime` is that times `timeScale`.
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline double time = 0.0;                  // scaled clock, seconds
    static inline double unscaledTime = 0.0;          // game frames' real clock
    static inline double realtimeSinceStartup = 0.0;  // real clock, also while paused by an advert
    static inline int frameCount = 0;
    // Clocks are compared with this tolerance, so six frames of 1/60 s make 0.1 s.
    static constexpr double kEpsilon = 1e-6;

    static void Reset();
};

// One seedable generator for the whole game.
class Random {
public:
    // A whole number from a to b - 1; a when b <= a.
    static int Range(int a, int b);
    // A fraction between a and b, both ends included (either order).
    static float Range(float a, float b);
    static float value();  // 0..1 inclusive
    static void InitState(std::uint32_t seed);
};

}  // namespace engine
