/*
 * Looks up navigation keys by name in a small table, and turns a key into one call on Focus,
 * handing back what Focus answers. It holds no state of its own, so a key has the same effect
 * whether it came from a name or from a device.
 */
#include "platform/input/nav_keys.h"

#include <array>
#include <utility>

#include "platform/input/focus.h"
#include "platform/tween/tween_curve.h"

namespace engine {
namespace {
constexpr std::array<std::pair<std::string_view, NavKey>, 10> kNames{{
    {"Up", NavKey::Up},
    {"Down", NavKey::Down},
    {"Left", NavKey::Left},
    {"Right", NavKey::Right},
    {"Tab", NavKey::Tab},
    {"Shift+Tab", NavKey::ShiftTab},
    {"Enter", NavKey::Enter},
    {"Space", NavKey::Space},
    {"Escape", NavKey::Escape},
    {"Back", NavKey::Back},
}};
}  // namespace

// The whole name has to match, so "shift+tab" finds a key and "Shift" alone gives nullopt.
std::optional<NavKey> NavKeyNamed(std::string_view name) {
    for (const auto& [text, key] : kNames)
        if (SameTextIgnoringCase(text, name)) return key;
    return std::nullopt;
}

bool PressNavKey(NavKey key) {
    switch (key) {
        case NavKey::Up: return Focus::Move(FocusMove::Up);
        case NavKey::Down: return Focus::Move(FocusMove::Down);
        case NavKey::Left: return Focus::Move(FocusMove::Left);
        case NavKey::Right: return Focus::Move(FocusMove::Right);
        case NavKey::Tab: return Focus::Move(FocusMove::Next);
        case NavKey::ShiftTab: return Focus::Move(FocusMove::Previous);
        case NavKey::Enter:
        case NavKey::Space: return Focus::Press();
        case NavKey::Escape:
        case NavKey::Back: return Focus::Back();
    }
    // Reached only by a value outside the enum, since each named key returns above.
    return false;
}

}  // namespace engine
