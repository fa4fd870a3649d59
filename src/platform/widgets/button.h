#pragma once
// A pressable control: its click listeners run when a press on it (or on a graphic inside
// it) is released, while it is interactable and live.
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

namespace engine {

class Button : public Behaviour {
public:
    Button() { NoUpdateCalls(); }
    Event<> onClick;
    bool interactable = true;

    // Runs the listeners as a press would; false when the button cannot be pressed now.
    bool Click();
};

}  // namespace engine
