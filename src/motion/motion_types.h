#pragma once
// The curve and loop settings shared by the motion records, and the tween library's names
// for them (the names the argument tables carry).
#include <string>

#include "platform/tween/tween_curve.h"

enum class EaseType { linear = 0, spring = 1, easeOutBack = 2, easeInBack = 3, easeInBounce = 4, easeOutBounce = 5, easeOutElastic = 6, easeInElastic = 7 };

enum class LoopType { none = 0, loop = 1, pingPong = 2 };

engine::TweenCurve CurveOf(EaseType easeType);
std::string NameOf(EaseType easeType);
std::string NameOf(LoopType loopType);
