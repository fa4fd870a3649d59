#pragma once
// The easing curves and loop kinds of the tween library, and their names. A curve maps the
// share of a run that has passed (0..1) to the share of the way covered; curves that
// overshoot or bounce leave 0..1 on the way but start at 0 and end exactly at 1.
#include <optional>
#include <string_view>

namespace engine {

enum class TweenCurve { linear, spring, easeOutBack, easeInBack, easeInBounce, easeOutBounce, easeOutElastic, easeInElastic };

// What a tween does at the end of a run: stop, start again from the start, or go back.
enum class TweenLoop { none, loop, pingPong };

float EvaluateCurve(TweenCurve curve, float t);

// The library's own names ("linear", "easeOutBack", "pingPong", ...). Lookup by name ignores
// letter case; an unknown name gives nothing.
std::string_view TweenCurveName(TweenCurve curve);
std::optional<TweenCurve> TweenCurveFromName(std::string_view name);
std::string_view TweenLoopName(TweenLoop loop);
std::optional<TweenLoop> TweenLoopFromName(std::string_view name);

// Letter-case-blind equality of two ASCII texts (argument keys and names).
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
