#pragma once
// The keyboard's and game controller's way round a screen: a focus ring on one pressable
// control of the screen in front, moved along its row (Left, Right), to the next row in a
// direction keeping the column (Up, Down), or forwards and back in reading order (Tab), and
// pressed as a finger would press it. No arrow wraps round the screen: at an edge the ring
// stays. The first key press lands on the screen's main control. Which controls count
// follows the rules of a tap: a hidden, disabled, non-interactable or covered control cannot
// take the focus. A control in a scroll view counts while the view itself can be pressed;
// focusing it scrolls it into sight. When the ring's control goes (an overlay closed), the
// ring comes back on the newest pressed control that can take it.
//
// While a cover with controls of its own is in front of the game (the full-screen test
// advert), only its controls take the focus.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/graphic.h"
#include "platform/engine/ref.h"

namespace engine {

class Button;

enum class FocusMove { Up, Down, Left, Right, Next, Previous };

// One control the focus can rest on.
struct FocusTarget {
    CanvasRect rect;
    Ref<Button> button;  // absent for a control of the cover
    int coverControl = -1;
};

// Something drawn over the game that takes every press while it shows.
struct FocusCover {
    std::function<bool()> showing;
    std::function<std::vector<CanvasRect>()> controls;
    std::function<void(int control)> press;
    // The back key on the cover; true when it was taken.
    std::function<bool()> back;
};

class Focus {
public:
    // The controls of the screen in front, in reading order (rows from the top, each from the left).
    static std::vector<FocusTarget> Targets();

    // Moves the ring; false when there is nothing to focus. The first move shows the ring on
    // the main control (FocusRole::Main), else on the first control in reading order.
    static bool Move(FocusMove move);
    // Presses the focused control; false when none is focused or it cannot be pressed now
    // (the ring then shows on the first control, unpressed).
    static bool Press();
    // The back key: the cover's, else the topmost back control (FocusRole::Back) that a
    // finger reaches: an open overlay's before the screen's. The ring then comes back on the
    // control that opened what closed.
    static bool Back();
    // Told by every button that is pressed, by any means.
    static void Pressed(Button& button);

    // Where the ring is drawn now, if it shows: the focused control, while it can still be
    // pressed.
    static std::optional<CanvasRect> Ring();
    // The focused control's note (Button::focusNote), or "" for none.
    static std::string Note();
    // Changes whenever the ring appears, moves or goes, so a drawer that redraws only on
    // change knows to draw.
    static std::uint64_t revision();
    static void Clear();
    // The control the ring is on, if any; and putting the ring on one (a screen whose controls
    // changed under the ring moves it to where the player was).
    static Button* Focused();
    static void FocusOn(Button& button);

    static void SetCover(FocusCover cover);
    // No ring and no cover, as in a new process.
    static void Reset();

private:
    static std::optional<FocusTarget> Current();
    static std::optional<FocusTarget> TargetOf(const Ref<Button>& button);
    static void Set(const FocusTarget& target);
    // Puts the ring on the newest pressed control that can be pressed now; false for none.
    static bool ReturnToPressed();
    // A ring whose control went moves back to a pressed one, or goes.
    static void Settle();
};

}  // namespace engine
