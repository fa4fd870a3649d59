/*
 * Turns the passed share of a run into the share of the way covered, and converts curve and loop
 * kinds to and from their names. EvaluateCurve settles both ends itself and leaves the shares
 * between them to one formula per curve. Both lookups by name go through the same case-blind
 * search.
 */
#include "platform/tween/tween_curve.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Indexed by the numeric value of TweenCurve in both directions, so the order here must match the
// enum.
constexpr std::array<std::string_view, 8> kCurveNames{
    "linear", "spring", "easeOutBack", "easeInBack", "easeInBounce", "easeOutBounce", "easeOutElastic", "easeInElastic"};
constexpr std::array<std::string_view, 3> kLoopNames{"none", "loop", "pingPong"};

constexpr float kBack = 1.70158f;
constexpr float kElasticStep = 2.0f * std::numbers::pi_v<float> / 3.0f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A damped swing: it passes the end early and settles on it (a quarter wave lands on 1 at t = 1).
float Spring(float t) { return 1.0f - std::cos(2.5f * std::numbers::pi_v<float> * t) * std::exp(-6.0f * t); }

template <std::size_t N>
std::optional<std::size_t> IndexOfName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (SameTextIgnoringCase(names[i], name)) return i;
    return std::nullopt;
}

}  // namespace

float EvaluateCurve(TweenCurve curve, float t) {
    // Every curve ends exactly on its target, whatever rounding the formula has at 1.
    if (t <= 0.0f) return 0.0f;
    // At 1 the easeOutElastic formula alone would give about 1.0005, so this return is what lands
    // it on the target.
    if (t >= 1.0f) return 1.0f;
    switch (curve) {
        case TweenCurve::linear: return t;
        case TweenCurve::spring: return Spring(t);
        case TweenCurve::easeOutBack: {
            const float u = t - 1.0f;
            // Peaks near 1.1 at about t = 0.58, then falls back to 1.
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case TweenCurve::easeInBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        // The out curve reversed in time and value, so the small bounces come first: t = 0.5 gives
        // 1 - 0.766, about 0.234.
        case TweenCurve::easeInBounce: return 1.0f - OutBounce(1.0f - t);
        case TweenCurve::easeOutBounce: return OutBounce(t);
        case TweenCurve::easeOutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticStep) + 1.0f;
        case TweenCurve::easeInElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticStep);
    }
    return t;
}

std::string_view TweenCurveName(TweenCurve curve) { return kCurveNames[static_cast<std::size_t>(curve)]; }

std::optional<TweenCurve> TweenCurveFromName(std::string_view name) {
    if (auto i = IndexOfName(kCurveNames, name)) return static_cast<TweenCurve>(*i);
    return std::nullopt;
}

std::string_view TweenLoopName(TweenLoop loop) { return kLoopNames[static_cast<std::size_t>(loop)]; }

std::optional<TweenLoop> TweenLoopFromName(std::string_view name) {
    if (auto i = IndexOfName(kLoopNames, name)) return static_cast<TweenLoop>(*i);
    return std::nullopt;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, whatever the locale; other bytes must match exactly.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace engine
