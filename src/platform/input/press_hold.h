#pragma once
// Lets a button tell a long press from a tap. A press held still on it for `holdSeconds`
// (real frame time) starts a hold: `onHoldStart` runs while the finger is still down, and
// the release runs `onHoldEnd` instead of a click. A press that moves far enough to scroll
// is a drag before that, and a shorter press is a tap, which clicks the button as before.
#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

namespace engine {

class PressHold : public Behaviour {
public:
    PressHold() { NoUpdateCalls(); }
    static constexpr float kDefaultHoldSeconds = 0.4f;
    float holdSeconds = kDefaultHoldSeconds;
    // Asked when the time is up; a press it turns down stays a tap. Unset: always held.
    std::function<bool()> holdable;
    Event<> onHoldStart;
    Event<> onHoldEnd;
};

}  // namespace engine
