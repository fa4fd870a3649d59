#include "platform/input/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/widgets/scroll_view.h"

namespace engine {
namespace {

// Across the direction of a move, distance weighs this much more than along it, so that the
// control straight ahead wins over a nearer one off to the side.
constexpr float kAcrossWeight = 2.0f;
// Centres closer than this along a move's direction count as level with each other.
constexpr float kLevel = 1.0f;

struct State {
    Ref<Button> button;
    int coverControl = -1;
    std::uint64_t revision = 0;
    FocusCover cover;
};
State& state() {
    static State s;
    return s;
}

bool coverShowing() {
    const FocusCover& c = state().cover;
    return c.showing && c.controls && c.showing();
}

bool within(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

const ScrollView* viewOf(const Button& button) {
    const GameObject& object = button.gameObject();
    return object.parent() ? object.parent()->GetComponentInParent<ScrollView>() : nullptr;
}

// Whether a press at the control's centre would reach it, as a finger's would. A control
// scrolled out of its view counts while the focus is in that view and the view can be
// pressed, since focusing it scrolls it into sight: the ring walks along a strip, but does
// not jump from elsewhere to a far end of it.
bool pressable(const Button& button, const Widget& widget, const ScrollView* focusView) {
    const CanvasRect rect = RectOf(widget);
    const ScrollView* view = viewOf(button);
    if (view && view->isActiveAndEnabled() && !view->Shows(rect.centre)) {
        if (view != focusView) return false;
        const Graphic* top = Input::Raycast(RectOf(*view).centre);
        return top && within(top->gameObject(), view->gameObject());
    }
    return Input::ButtonAt(rect.centre) == &button;
}

const Widget* widgetOf(const Button& button) {
    if (const Widget* w = button.gameObject().GetComponent<Graphic>()) return w;
    return button.gameObject().GetComponent<Widget>();
}

void collect(GameObject& o, const ScrollView* focusView, std::vector<FocusTarget>& out) {
    if (!o.activeSelf()) return;
    if (Button* b = o.GetComponent<Button>(); b && b->isActiveAndEnabled() && b->interactable)
        if (const Widget* w = widgetOf(*b); w && w->isActiveAndEnabled() && pressable(*b, *w, focusView))
            out.push_back({RectOf(*w), Ref<Button>(b), -1});
    for (int i = 0; i < o.childCount(); ++i) collect(*o.GetChild(i), focusView, out);
}

// Rows from the top, each from the left: a control joins the row of the one above it while
// its centre lies within that row's first control's height.
void readingOrder(std::vector<FocusTarget>& targets) {
    std::stable_sort(targets.begin(), targets.end(),
                     [](const FocusTarget& a, const FocusTarget& b) { return a.rect.centre.y > b.rect.centre.y; });
    std::size_t rowStart = 0;
    for (std::size_t i = 1; i <= targets.size(); ++i) {
        const bool newRow = i == targets.size() || targets[rowStart].rect.centre.y - targets[i].rect.centre.y >
                                                       std::max(targets[rowStart].rect.half.y, kLevel);
        if (!newRow) continue;
        std::stable_sort(targets.begin() + static_cast<long>(rowStart), targets.begin() + static_cast<long>(i),
                         [](const FocusTarget& a, const FocusTarget& b) { return a.rect.centre.x < b.rect.centre.x; });
        rowStart = i;
    }
}

bool sameTarget(const FocusTarget& a, const FocusTarget& b) {
    return a.coverControl == b.coverControl && a.button.get() == b.button.get();
}

glm::vec2 directionOf(FocusMove move) {
    switch (move) {
        case FocusMove::Up: return {0, 1};
        case FocusMove::Down: return {0, -1};
        case FocusMove::Left: return {-1, 0};
        case FocusMove::Right: return {1, 0};
        default: return {0, 0};
    }
}

// The nearest control ahead, within 45 degrees either side of the direction; with none, the
// one furthest back within the same angle (the move wraps round the screen). A control off
// at a steeper angle is left to the other arrows and to Tab.
std::size_t nearestInDirection(const std::vector<FocusTarget>& targets, std::size_t from, glm::vec2 d) {
    const glm::vec2 c = targets[from].rect.centre;
    const auto pick = [&](float sign) {
        std::size_t best = from;
        float bestScore = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const glm::vec2 v = targets[i].rect.centre - c;
            const float along = glm::dot(v, d) * sign;
            const float across = std::abs(v.x * d.y - v.y * d.x);
            if (i == from || along <= kLevel || across >= along) continue;
            const float score = sign * along + kAcrossWeight * across;
            if (score < bestScore) bestScore = score, best = i;
        }
        return best;
    };
    const std::size_t ahead = pick(1.0f);
    return ahead != from ? ahead : pick(-1.0f);
}

void scrollIntoSight(const FocusTarget& t) {
    if (!t.button) return;
    const GameObject& o = t.button->gameObject();
    if (o.parent())
        if (ScrollView* view = o.parent()->GetComponentInParent<ScrollView>()) view->ScrollIntoView(o);
}

}  // namespace

std::vector<FocusTarget> Focus::Targets() {
    std::vector<FocusTarget> targets;
    if (coverShowing()) {
        const auto controls = state().cover.controls();
        for (std::size_t i = 0; i < controls.size(); ++i) targets.push_back({controls[i], {}, static_cast<int>(i)});
    } else {
        const ScrollView* focusView = state().button ? viewOf(*state().button) : nullptr;
        for (Scene* scene : Engine::Get().loadedScenes())
            for (std::size_t i = 0; i < scene->roots().size(); ++i) collect(*scene->roots()[i], focusView, targets);
    }
    readingOrder(targets);
    return targets;
}

std::optional<FocusTarget> Focus::Current() {
    const State& s = state();
    if (!s.button && s.coverControl < 0) return std::nullopt;
    if (s.coverControl >= 0) {
        if (!coverShowing()) return std::nullopt;
        const auto controls = s.cover.controls();
        if (static_cast<std::size_t>(s.coverControl) >= controls.size()) return std::nullopt;
        return FocusTarget{controls[static_cast<std::size_t>(s.coverControl)], {}, s.coverControl};
    }
    if (coverShowing()) return std::nullopt;
    const Button& b = *s.button;
    if (!b.gameObject().activeInHierarchy() || !b.isActiveAndEnabled() || !b.interactable) return std::nullopt;
    const Widget* w = widgetOf(b);
    if (!w || !w->isActiveAndEnabled() || !pressable(b, *w, viewOf(b))) return std::nullopt;
    return FocusTarget{RectOf(*w), s.button, -1};
}

void Focus::Set(const FocusTarget& target) {
    State& s = state();
    s.button = target.button;
    s.coverControl = target.coverControl;
    ++s.revision;
    scrollIntoSight(target);
}

bool Focus::Move(FocusMove move) {
    const std::vector<FocusTarget> targets = Targets();
    if (targets.empty()) {
        Clear();
        return false;
    }
    const std::optional<FocusTarget> current = Current();
    std::size_t at = targets.size();
    if (current)
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (sameTarget(targets[i], *current)) at = i;
    if (at == targets.size()) {
        Set(move == FocusMove::Previous ? targets.back() : targets.front());
        return true;
    }
    std::size_t next = at;
    if (move == FocusMove::Next) next = (at + 1) % targets.size();
    else if (move == FocusMove::Previous) next = (at + targets.size() - 1) % targets.size();
    else next = nearestInDirection(targets, at, directionOf(move));
    Set(targets[next]);
    return true;
}

bool Focus::Press() {
    const std::optional<FocusTarget> current = Current();
    if (!current) {
        Move(FocusMove::Next);
        return false;
    }
    if (current->coverControl >= 0) {
        if (state().cover.press) state().cover.press(current->coverControl);
        ++state().revision;
        return true;
    }
    scrollIntoSight(*current);
    return Input::Tap(RectOf(*widgetOf(*current->button)).centre);
}

bool Focus::IsBackControlName(const std::string& name) { return name == "BackBtn" || name == "Home"; }

bool Focus::Back() {
    if (coverShowing()) return state().cover.back && state().cover.back();
    Input::PressKey(Key::Escape);
    // The topmost back control shown is the screen in front's; a press there follows a
    // finger's rules, so a covered one is not pressed.
    const Widget* front = nullptr;
    VisitDrawOrder([&](Widget& w, const std::optional<CanvasRect>&) {
        if (IsBackControlName(w.gameObject().name) && w.gameObject().GetComponent<Button>()) front = &w;
    });
    return front && Input::Tap(RectOf(*front).centre);
}

std::optional<CanvasRect> Focus::Ring() {
    std::optional<FocusTarget> current = Current();
    if (!current) {
        State& s = state();
        if (s.button || s.coverControl >= 0) {
            // The control went (hidden, covered or destroyed): so does the ring.
            s.button = {};
            s.coverControl = -1;
            ++s.revision;
        }
        return std::nullopt;
    }
    return current->rect;
}

std::uint64_t Focus::revision() { return state().revision; }

void Focus::Clear() {
    State& s = state();
    if (!s.button && s.coverControl < 0) return;
    s.button = {};
    s.coverControl = -1;
    ++s.revision;
}

void Focus::SetCover(FocusCover cover) { state().cover = std::move(cover); }

void Focus::Reset() {
    Clear();
    state().cover = {};
}

}  // namespace engine
