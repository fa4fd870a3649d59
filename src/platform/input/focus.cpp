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

// How many pressed controls, and controls left by an Up or Down, are remembered.
constexpr std::size_t kRemembered = 16;

struct State {
    Ref<Button> button;
    int coverControl = -1;
    std::uint64_t revision = 0;
    FocusCover cover;
    // The controls pressed last, newest at the back: when the ring's control goes (an
    // overlay closed), the ring comes back on the newest of them that can be pressed.
    std::vector<Ref<Button>> pressed;
    // The controls that Up and Down left, newest at the back: coming back into a row lands
    // where the ring left it.
    std::vector<Ref<Button>> leftBehind;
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
// its centre lies within that row's first control's height. Returns each target's row.
std::vector<int> readingOrder(std::vector<FocusTarget>& targets) {
    std::stable_sort(targets.begin(), targets.end(),
                     [](const FocusTarget& a, const FocusTarget& b) { return a.rect.centre.y > b.rect.centre.y; });
    std::vector<int> rows(targets.size(), 0);
    std::size_t rowStart = 0;
    int row = 0;
    for (std::size_t i = 1; i <= targets.size(); ++i) {
        const bool newRow = i == targets.size() || targets[rowStart].rect.centre.y - targets[i].rect.centre.y >
                                                       std::max(targets[rowStart].rect.half.y, kLevel);
        if (!newRow) continue;
        std::stable_sort(targets.begin() + static_cast<long>(rowStart), targets.begin() + static_cast<long>(i),
                         [](const FocusTarget& a, const FocusTarget& b) { return a.rect.centre.x < b.rect.centre.x; });
        for (std::size_t k = rowStart; k < i; ++k) rows[k] = row;
        ++row;
        rowStart = i;
    }
    return rows;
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

// The nearest control ahead, within 45 degrees either side of the direction, or `from` when
// there is none: a move never wraps round the screen. A control off at a steeper angle is
// left to the other arrows and to Tab.
std::size_t nearestAhead(const std::vector<FocusTarget>& targets, std::size_t from, glm::vec2 d) {
    const glm::vec2 c = targets[from].rect.centre;
    std::size_t best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const glm::vec2 v = targets[i].rect.centre - c;
        const float along = glm::dot(v, d);
        const float across = std::abs(v.x * d.y - v.y * d.x);
        if (i == from || along <= kLevel || across >= along) continue;
        const float score = along + kAcrossWeight * across;
        if (score < bestScore) bestScore = score, best = i;
    }
    return best;
}

// Left and Right keep to the row: the next control along it, or `from` at its end.
std::size_t alongRow(const std::vector<FocusTarget>& targets, const std::vector<int>& rows, std::size_t from, float dx) {
    std::size_t best = from;
    float bestGap = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const float gap = (targets[i].rect.centre.x - targets[from].rect.centre.x) * dx;
        if (i == from || rows[i] != rows[from] || gap <= kLevel) continue;
        if (gap < bestGap) bestGap = gap, best = i;
    }
    return best;
}

std::size_t indexOf(const std::vector<FocusTarget>& targets, const Button* button) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (button && targets[i].button.get() == button) return i;
    return targets.size();
}

// Up and Down go to the row of the nearest control that way, and in that row to where the
// ring last left it, else to the control most nearly above or below: the column is kept,
// whatever lies nearest on the diagonal.
std::size_t acrossRows(const std::vector<FocusTarget>& targets, const std::vector<int>& rows, std::size_t from,
                       glm::vec2 d, const std::vector<Ref<Button>>& leftBehind) {
    const std::size_t ahead = nearestAhead(targets, from, d);
    if (ahead == from) return from;
    for (auto it = leftBehind.rbegin(); it != leftBehind.rend(); ++it)
        if (const std::size_t i = indexOf(targets, it->get()); i < targets.size() && rows[i] == rows[ahead]) return i;
    std::size_t best = ahead;
    float bestGap = std::abs(targets[ahead].rect.centre.x - targets[from].rect.centre.x);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const float gap = std::abs(targets[i].rect.centre.x - targets[from].rect.centre.x);
        if (rows[i] == rows[ahead] && gap < bestGap) bestGap = gap, best = i;
    }
    return best;
}

// Where the first key press lands: the screen's main control, else the first in reading order.
std::size_t entryPoint(const std::vector<FocusTarget>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].button && targets[i].button->focusRole == FocusRole::Main) return i;
    return 0;
}

void remember(std::vector<Ref<Button>>& list, Button* button) {
    std::erase_if(list, [&](const Ref<Button>& r) { return !r || r.get() == button; });
    list.push_back(Ref<Button>(button));
    if (list.size() > kRemembered) list.erase(list.begin());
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

// The button as a place for the ring, if it can be pressed now.
std::optional<FocusTarget> Focus::TargetOf(const Ref<Button>& button) {
    if (!button || coverShowing()) return std::nullopt;
    const Button& b = *button;
    if (!b.gameObject().activeInHierarchy() || !b.isActiveAndEnabled() || !b.interactable) return std::nullopt;
    const Widget* w = widgetOf(b);
    if (!w || !w->isActiveAndEnabled() || !pressable(b, *w, viewOf(b))) return std::nullopt;
    return FocusTarget{RectOf(*w), button, -1};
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
    return TargetOf(s.button);
}

bool Focus::ReturnToPressed() {
    const std::vector<Ref<Button>>& pressed = state().pressed;
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it)
        if (const auto target = TargetOf(*it)) {
            Set(*target);
            return true;
        }
    return false;
}

void Focus::Settle() {
    State& s = state();
    if ((s.button || s.coverControl >= 0) && !Current() && !ReturnToPressed()) Clear();
}

void Focus::Set(const FocusTarget& target) {
    State& s = state();
    s.button = target.button;
    s.coverControl = target.coverControl;
    ++s.revision;
    scrollIntoSight(target);
}

bool Focus::Move(FocusMove move) {
    Settle();
    std::vector<FocusTarget> targets = Targets();
    if (targets.empty()) {
        Clear();
        return false;
    }
    const std::vector<int> rows = readingOrder(targets);
    const std::optional<FocusTarget> current = Current();
    std::size_t at = targets.size();
    if (current)
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (sameTarget(targets[i], *current)) at = i;
    if (at == targets.size()) {
        Set(targets[entryPoint(targets)]);
        return true;
    }
    std::size_t next = at;
    switch (move) {
        // Tab walks the reading order round and round, as it does everywhere.
        case FocusMove::Next: next = (at + 1) % targets.size(); break;
        case FocusMove::Previous: next = (at + targets.size() - 1) % targets.size(); break;
        case FocusMove::Left:
        case FocusMove::Right: next = alongRow(targets, rows, at, directionOf(move).x); break;
        case FocusMove::Up:
        case FocusMove::Down:
            next = acrossRows(targets, rows, at, directionOf(move), state().leftBehind);
            if (next != at && targets[at].button) remember(state().leftBehind, targets[at].button.get());
            break;
    }
    Set(targets[next]);
    return true;
}

bool Focus::Press() {
    Settle();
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

void Focus::Pressed(Button& button) { remember(state().pressed, &button); }

bool Focus::Back() {
    if (coverShowing()) return state().cover.back && state().cover.back();
    Input::PressKey(Key::Escape);
    // The topmost back control that a finger reaches is that of the overlay in front, else
    // of the screen: an overlay closes before the screen is left.
    const Widget* front = nullptr;
    VisitDrawOrder([&](Widget& w, const std::optional<CanvasRect>&) {
        const Button* b = w.gameObject().GetComponent<Button>();
        if (b && b->focusRole == FocusRole::Back && Input::ButtonAt(RectOf(w).centre) == b) front = &w;
    });
    if (!front || !Input::Tap(RectOf(*front).centre)) return false;
    // The ring comes back on the control that opened what just closed (the newest pressed
    // one that can be pressed again), wherever it was before.
    ReturnToPressed();
    return true;
}

std::optional<CanvasRect> Focus::Ring() {
    // A control that went (hidden, covered or destroyed) takes the ring with it, unless a
    // control pressed before can take it back (the one that opened a closed overlay).
    Settle();
    const std::optional<FocusTarget> current = Current();
    if (!current) return std::nullopt;
    return current->rect;
}

std::string Focus::Note() {
    const std::optional<FocusTarget> current = Current();
    if (!current || !current->button || !current->button->focusNote) return "";
    return current->button->focusNote();
}

std::uint64_t Focus::revision() { return state().revision; }

void Focus::Clear() {
    State& s = state();
    if (!s.button && s.coverControl < 0) return;
    s.button = {};
    s.coverControl = -1;
    ++s.revision;
}

Button* Focus::Focused() { return state().button.get(); }

void Focus::FocusOn(Button& button) {
    const Widget* w = widgetOf(button);
    Set(FocusTarget{w ? RectOf(*w) : CanvasRect{}, &button, -1});
}

void Focus::SetCover(FocusCover cover) { state().cover = std::move(cover); }

void Focus::Reset() {
    Clear();
    state().cover = {};
    state().pressed.clear();
    state().leftBehind.clear();
}

}  // namespace engine
