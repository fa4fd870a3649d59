#pragma once
// The keyboard's Escape (and a phone's back key) as the player's "back": it presses the back
// control of the screen in front (a back or home control), if it has one, just as a finger
// would (so a covered or inactive control is not pressed).
namespace app {

// The object name the scenes give their back controls.
inline constexpr const char* kBackControlName = "BackBtn";

// True when a back control was there and took the press.
bool PressBackAction();

}  // namespace app
