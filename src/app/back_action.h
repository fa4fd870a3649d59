#pragma once
// The keyboard's Escape (and a phone's back key) as the player's "back": it presses the
// topmost back control that a finger reaches (an open overlay's way out before the screen's
// back or home control), just as a finger would.
namespace app {

// True when a back control was there and took the press.
bool PressBackAction();

}  // namespace app
