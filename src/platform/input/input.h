#pragma once
// Input routing, the same for a finger, the mouse and a scripted tap: a press goes to the
// topmost active raycast target under the point (a full-screen panel therefore blocks what
// lies under it), then to the nearest Button among that target and its parents. A control's
// own graphic answers over at least the least hit size, a finger's breadth, however small it
// is drawn. While
// something covers the whole game (a full-screen advert, Engine::Cover), nothing of the game
// is under any point, so no press reaches it. A press
// that moves further than a small distance becomes a drag: it scrolls the scroll view it
// started in and clicks nothing. A press held still on a button with a PressHold becomes
// a hold once its time is up (see press_hold.h); the release then clicks nothing either.
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/widgets/graphic.h"

namespace engine {

class Button;
class GameObject;
class ScrollView;

// Calls `visit` for every live widget in drawing order (scene order, later siblings on top),
// with the viewport that clips it, if any.
void VisitDrawOrder(const std::function<void(Widget&, const std::optional<CanvasRect>& clip)>& visit);

enum class Key { Escape, Back };

class Input {
public:
    // The least a control a finger presses answers to, each way, in canvas units: 44 CSS px
    // on a phone 360 CSS px wide, whose 1080-unit canvas is then 3 units to a CSS pixel.
    static constexpr float kMinHitSize = 132.0f;
    // Where a press reaches a graphic: what it draws, grown about its centre to the least hit
    // size when it is a live control's own (on the object of an interactable Button or text
    // field).
    static CanvasRect HitRect(const Graphic& graphic);

    // A control a finger can reach now: live, interactable, on top where it answers.
    struct HitArea {
        const GameObject* object = nullptr;
        CanvasRect hit;      // where it answers, inside its scroll view
        bool whole = true;   // not partly scrolled out of its view
    };
    static std::vector<HitArea> HitAreas();

    static Graphic* Raycast(glm::vec2 canvasPoint);
    static Button* ButtonAt(glm::vec2 canvasPoint);

    static void PointerDown(glm::vec2 canvasPoint);
    static void PointerMove(glm::vec2 canvasPoint);
    // True when the release clicked a button.
    static bool PointerUp(glm::vec2 canvasPoint);
    static bool Tap(glm::vec2 canvasPoint);
    static bool pointerIsDown();
    // Whether the press now down has become a hold.
    static bool pointerIsHolding();
    // Where a mouse rests while no button is down (a finger never hovers): what a tooltip
    // names. None once a press begins or the mouse leaves the game.
    static void PointerHover(std::optional<glm::vec2> canvasPoint);
    static std::optional<glm::vec2> hoverPoint();

    // A key press seen by GetKeyDown during the next frame.
    static void PressKey(Key key);
    static bool GetKeyDown(Key key);

    static constexpr float kDragThreshold = 20.0f;
};

}  // namespace engine
