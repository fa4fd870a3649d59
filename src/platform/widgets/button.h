#pragma once
// A pressable control: its click listeners run when a press on it (or on a graphic inside
// it) is released, while it is interactable and live.
#include <functional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

namespace engine {

// What a control is to the keys and the game controller, as the game says.
enum class FocusRole {
    None,
    // The screen's or overlay's way back: the back key presses the topmost one a finger reaches.
    Back,
    // Where the first key press on a screen lands.
    Main,
};

class Button : public Behaviour {
public:
    Button() { NoUpdateCalls(); }
    Event<> onClick;
    bool interactable = true;
    FocusRole focusRole = FocusRole::None;
    // A short line shown by the focus ring while it rests here (a price that a press would
    // pay, say); empty or absent shows nothing.
    std::function<std::string()> focusNote;

    // Runs the listeners as a press would; false when the button cannot be pressed now.
    bool Click();
};

}  // namespace engine
