/*
 * Maps a letter and its modifiers to a shortcut, and keeps for each shortcut the number of the one
 * frame in which it counts as pressed.
 */
#include "platform/input/shortcut_keys.h"

#include <array>
#include <cctype>

#include "platform/engine/time.h"

namespace engine {
namespace {
// Indexed by the value of Shortcut, so a new shortcut needs its own slot here.
std::array<int, 2> pressedFor = {-1, -1};
}

std::optional<Shortcut> Shortcuts::Of(char letter, bool ctrl, bool shift) {
    if (!ctrl) return std::nullopt;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (c == 'z') return shift ? Shortcut::Redo : Shortcut::Undo;
    if (c == 'y' && !shift) return Shortcut::Redo;
    return std::nullopt;
}

// A press in frame 10 is seen all through frame 11 and lapses by itself in frame 12.
void Shortcuts::Press(Shortcut s) { pressedFor[static_cast<std::size_t>(s)] = Time::frameCount + 1; }

bool Shortcuts::Pressed(Shortcut s) { return pressedFor[static_cast<std::size_t>(s)] == Time::frameCount; }

void Shortcuts::Reset() { pressedFor = {-1, -1}; }

}  // namespace engine
