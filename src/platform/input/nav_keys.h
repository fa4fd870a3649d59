#pragma once
// The keys that move round a screen without a pointer, from a keyboard, a game controller or
// a script's `key NAME`: arrows and Tab / Shift+Tab move the focus ring, Enter and Space press
// the focused control, Escape and the phone's back key go back.
#include <optional>
#include <string_view>

namespace engine {

enum class NavKey { Up, Down, Left, Right, Tab, ShiftTab, Enter, Space, Escape, Back };

// The key a script names ("Up", "Shift+Tab", "Enter", ...), matched without regard to case.
std::optional<NavKey> NavKeyNamed(std::string_view name);
// The names NavKeyNamed takes, for messages.
inline constexpr const char* kNavKeyNames = "Up, Down, Left, Right, Tab, Shift+Tab, Enter, Space, Escape, Back";

// What the key does on the screen in front; true when it did something.
bool PressNavKey(NavKey key);

}  // namespace engine
