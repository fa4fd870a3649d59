#pragma once
// The keyboard's and game controller's way round a screen: a focus ring on one pressable
// control of the screen in front, moved to the nearest control in a direction (wrapping to
// the far side when there is none), or forwards and back in reading order, and pressed as a
// finger would press it. Which controls count follows the rules of a tap: a hidden, disabled,
// non-interactable or covered control cannot take the focus. A control in a scroll view
// counts while the view itself can be pressed; focusing it scrolls it into sight.
//
// While a cover with controls of its own is in front of the game (the full-screen test
// advert), only its controls take the focus.
#include <cstdint>
#include <functional>
#include <optional>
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
    // the first control (the last for Previous).
    static bool Move(FocusMove move);
    // Presses the focused control; false when none is focused or it cannot be pressed now
    // (the ring then shows on the first control, unpressed).
    static bool Press();
    // The back key: the cover's, else the back control of the screen in front.
    static bool Back();

    // Where the ring is drawn now, if it shows: the focused control, while it can still be
    // pressed.
    static std::optional<CanvasRect> Ring();
    // Changes whenever the ring appears, moves or goes, so a drawer that redraws only on
    // change knows to draw.
    static std::uint64_t revision();
    static void Clear();

    static void SetCover(FocusCover cover);
    // No ring and no cover, as in a new process.
    static void Reset();

    // The names of the controls that the back key presses (the topmost one shown).
    static bool IsBackControlName(const std::string& name);

private:
    static std::optional<FocusTarget> Current();
    static void Set(const FocusTarget& target);
};

}  // namespace engine
