/*
 * Turns the settings enums into the tween library's values and names, using each enum value as an
 * index into a table.
 */
#include "motion/motion_types.h"

#include <array>

namespace {

// The order must follow EaseType: easeInBack is 3 and picks the fourth entry.
constexpr std::array<engine::TweenCurve, 8> kCurves{
    engine::TweenCurve::linear,        engine::TweenCurve::spring,         engine::TweenCurve::easeOutBack,
    engine::TweenCurve::easeInBack,    engine::TweenCurve::easeInBounce,   engine::TweenCurve::easeOutBounce,
    engine::TweenCurve::easeOutElastic, engine::TweenCurve::easeInElastic};

constexpr std::array<engine::TweenLoop, 3> kLoops{engine::TweenLoop::none, engine::TweenLoop::loop, engine::TweenLoop::pingPong};

}  // namespace

engine::TweenCurve CurveOf(EaseType easeType) {
    const auto i = static_cast<std::size_t>(easeType);
    // A value outside the table falls back to linear, a negative one too, since the unsigned cast
    // makes it huge.
    return i < kCurves.size() ? kCurves[i] : engine::TweenCurve::linear;
}

std::string NameOf(EaseType easeType) { return std::string(engine::TweenCurveName(CurveOf(easeType))); }

std::string NameOf(LoopType loopType) {
    const auto i = static_cast<std::size_t>(loopType);
    return std::string(engine::TweenLoopName(i < kLoops.size() ? kLoops[i] : engine::TweenLoop::none));
}
