/*
 * Turns pointer positions on the canvas into clicks, drags, scrolling and long holds on the
 * widgets of the loaded scenes. Every hit test walks the widgets from back to front and keeps the
 * last match, so what is drawn on top takes the press. PointerDown fixes the targets in one shared
 * record, PointerMove and a per-frame watch turn that press into a drag or a hold, and PointerUp
 * clears the record and decides whether a click results.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <limits>

#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/input_field.h"
#include "platform/input/press_hold.h"
#include "platform/widgets/scroll_view.h"
#include "platform/engine/time.h"

namespace engine {
namespace {
// An absent `a` means no limit yet. Rectangles that don't meet give a zero-sized one, not a
// negative one, because `hi` is raised to `lo`: spans 0..10 and 20..30 give lo 20 and hi max(20,
// 10) = 20, so half is 0.
std::optional<CanvasRect> intersect(const std::optional<CanvasRect>& a, const CanvasRect& b) {
    if (!a) return b;
    const glm::vec2 lo = glm::max(a->centre - a->half, b.centre - b.half);
    const glm::vec2 hi = glm::max(lo, glm::min(a->centre + a->half, b.centre + b.half));
    CanvasRect r;
    r.centre = (lo + hi) * 0.5f;
    r.half = (hi - lo) * 0.5f;
    return r;
}

// Parents come before their children and siblings go in child order, which is what lets callers
// treat a later visit as lying on top. `clip` is passed by value, so a view narrows it for its own
// subtree and not for its siblings.
void visitObject(GameObject& o, std::optional<CanvasRect> clip,
                 const std::function<void(Widget&, const std::optional<CanvasRect>&)>& visit) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->isActiveAndEnabled()) visit(*w, clip);
    // Narrowed only after the object's own widgets were visited: a view clips its children, not
    // itself. Nested views intersect.
    if (const auto* view = o.GetComponent<ScrollView>(); view && view->isActiveAndEnabled())
        clip = intersect(clip, RectOf(*view));
    for (int i = 0; i < o.childCount(); ++i) visitObject(*o.GetChild(i), clip, visit);
}

struct Pointer {
    bool down = false;
    glm::vec2 start{0.0f};
    glm::vec2 last{0.0f};
    bool dragging = false;
    Ref<Button> pressed;
    Ref<ScrollView> scroll;
    // A long press: the button's PressHold, when the press went down on one.
    Ref<PressHold> hold;
    double downAt = 0.0;
    // Excludes `dragging`: a drag stops the watch from starting a hold, and a hold stops a move
    // from becoming a drag.
    bool holding = false;
};
Pointer pointer;

// Watches the press now down, once a frame, and starts its hold when its time is up.
class HoldWatch : public FrameSystem {
public:
    static HoldWatch& Get() {
        static HoldWatch instance;
        return instance;
    }
    void EnsureRegistered() {
        // Runs on each press over a PressHold, so the watch is taken out first to stay registered
        // once.
        Engine::Get().RemoveSystem(this);
        Engine::Get().AddSystem(this);
    }
    // A finger down may become a hold or a drag at any frame.
    double SecondsToWork() const override {
        return pointer.down ? 0.0 : std::numeric_limits<double>::infinity();
    }
    void Tick() override {
        if (!pointer.down || pointer.dragging || pointer.holding || !pointer.hold) return;
        PressHold& hold = *pointer.hold;
        if (!hold.isActiveAndEnabled()) return;
        // The epsilon keeps rounding from delaying the hold by a frame. Down at 2.0 with 0.5 to
        // hold, it starts on the first tick at about 2.5 or later.
        if (Time::unscaledTime + Time::kEpsilon < pointer.downAt + hold.holdSeconds) return;
        if (hold.holdable && !hold.holdable()) {
            // Not to be held: the press stays a tap, and is not asked again.
            pointer.hold = nullptr;
            return;
        }
        // Set before the listeners run, so pointerIsHolding() is already true inside them.
        pointer.holding = true;
        hold.onHoldStart.ForEachListener([&](const auto& fn) { Engine::Guard(&hold, "hold", fn); });
    }
};

void EndHold(const Ref<PressHold>& held) {
    if (!held) return;
    PressHold& hold = *held;
    hold.onHoldEnd.ForEachListener([&](const auto& fn) { Engine::Guard(&hold, "hold end", fn); });
}
int escapeFrame = -1;
std::optional<glm::vec2> hover;
}  // namespace

void VisitDrawOrder(const std::function<void(Widget&, const std::optional<CanvasRect>&)>& visit) {
    for (Scene* scene : Engine::Get().loadedScenes())
        for (std::size_t i = 0; i < scene->roots().size(); ++i) visitObject(*scene->roots()[i], std::nullopt, visit);
}

// Only a live button or field on the graphic's own object is enlarged, about its centre, and only
// on its short sides. Were kMinHitSize 40, a 100 by 20 button would be hit as 100 by 40.
CanvasRect Input::HitRect(const Graphic& g) {
    CanvasRect r = RectOf(g);
    if (r.half.x >= kMinHitSize * 0.5f && r.half.y >= kMinHitSize * 0.5f) return r;
    const GameObject& o = g.gameObject();
    const Button* button = o.GetComponent<Button>();
    const InputField* field = o.GetComponent<InputField>();
    if ((button && button->enabled() && button->interactable) || (field && field->enabled() && field->interactable))
        r.half = glm::max(r.half, glm::vec2(kMinHitSize * 0.5f));
    return r;
}

// A control is listed when a press at the centre of its visible part would reach it. Each
// candidate costs a Raycast, itself a full walk of the scenes.
std::vector<Input::HitArea> Input::HitAreas() {
    std::vector<HitArea> found;
    VisitDrawOrder([&](Widget& w, const std::optional<CanvasRect>& clip) {
        auto* g = dynamic_cast<Graphic*>(&w);
        if (!g || !g->raycastTarget) return;
        const GameObject& o = g->gameObject();
        const auto* button = o.GetComponent<Button>();
        const auto* field = o.GetComponent<InputField>();
        const bool live = (button && button->isActiveAndEnabled() && button->interactable) ||
                          (field && field->isActiveAndEnabled() && field->interactable);
        if (!live) return;
        const CanvasRect full = HitRect(*g);
        const CanvasRect hit = clip ? *intersect(clip, full) : full;
        if (hit.half.x <= 0.5f || hit.half.y <= 0.5f) return;
        const Graphic* top = Raycast(hit.centre);
        if (!top) return;
        // Searches upwards from the top graphic, so a button covered by its own label still counts
        // as reached.
        const bool ours = button ? top->gameObject().GetComponentInParent<Button>() == button
                                 : top->gameObject().GetComponentInParent<InputField>() == field;
        if (ours) found.push_back({&o, hit, hit.half == full.half});
    });
    return found;
}

Graphic* Input::Raycast(glm::vec2 p) {
    if (!Engine::Get().Cover().empty()) return nullptr;
    Graphic* top = nullptr;
    VisitDrawOrder([&](Widget& w, const std::optional<CanvasRect>& clip) {
        auto* g = dynamic_cast<Graphic*>(&w);
        if (!g || !g->raycastTarget) return;
        // Tested apart from the hit rectangle, which may reach past the edge of the view.
        if (clip && !clip->Contains(p)) return;
        if (HitRect(*g).Contains(p)) top = g;
    });
    return top;
}

// A raycast target outside any button blocks the buttons beneath it: the result is then null.
Button* Input::ButtonAt(glm::vec2 p) {
    Graphic* target = Raycast(p);
    return target ? target->gameObject().GetComponentInParent<Button>() : nullptr;
}

void Input::PointerDown(glm::vec2 p) {
    hover.reset();
    pointer = Pointer{};
    pointer.down = true;
    pointer.start = pointer.last = p;
    // All three come from the same top graphic, so one press can be on a button inside a scroll
    // view; the movement that follows decides which of them acts.
    if (Graphic* target = Raycast(p)) {
        pointer.pressed = target->gameObject().GetComponentInParent<Button>();
        pointer.scroll = target->gameObject().GetComponentInParent<ScrollView>();
        pointer.hold = target->gameObject().GetComponentInParent<PressHold>();
    }
    if (pointer.hold) {
        pointer.downAt = Time::unscaledTime;
        HoldWatch::Get().EnsureRegistered();
    }
}

void Input::PointerMove(glm::vec2 p) {
    if (!pointer.down) return;
    // Once held, the press stays a hold wherever the finger goes.
    if (!pointer.dragging && !pointer.holding && glm::length(p - pointer.start) > kDragThreshold) pointer.dragging = true;
    if (pointer.dragging && pointer.scroll) {
        ScrollView& view = *pointer.scroll;
        // Scrolls by the step since the last move, not since the start, so the view doesn't jump
        // when the drag begins. With a threshold of 10, moves from 0 to 6 to 14 scroll by 8.
        Engine::Guard(&view, "drag", [&] { view.Scroll(p - pointer.last); });
    }
    pointer.last = p;
}

bool Input::PointerUp(glm::vec2 p) {
    if (!pointer.down) return false;
    // The lift counts as a last move, so a finger that comes up far away ends as a drag, not a
    // click.
    PointerMove(p);
    const bool drag = pointer.dragging;
    Ref<Button> pressed = pointer.pressed;
    const bool held = pointer.holding;
    Ref<PressHold> hold = pointer.hold;
    // Cleared before any callback, hence the copies above: a listener finds no press down and can
    // start a new one.
    pointer = Pointer{};
    if (held) {
        EndHold(hold);
        return false;
    }
    if (drag || !pressed) return false;
    // The click happens only when the finger is lifted over the button it went down on.
    if (ButtonAt(p) != pressed.get()) return false;
    return pressed->Click();
}

// No frame passes between down and up, so a tap never becomes a hold.
bool Input::Tap(glm::vec2 p) {
    PointerDown(p);
    return PointerUp(p);
}

bool Input::pointerIsDown() { return pointer.down; }
bool Input::pointerIsHolding() { return pointer.down && pointer.holding; }

void Input::PointerHover(std::optional<glm::vec2> p) { hover = pointer.down ? std::nullopt : p; }
std::optional<glm::vec2> Input::hoverPoint() { return hover; }

// Readers see the key for the whole of the next frame, whether they run before or after this call:
// pressed in frame 41, it is down in frame 42 only.
void Input::PressKey(Key) { escapeFrame = Time::frameCount + 1; }
bool Input::GetKeyDown(Key) { return escapeFrame == Time::frameCount; }

}  // namespace engine
