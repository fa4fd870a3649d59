#pragma once
// Keyboard shortcuts of the game's own, delivered by the back-end: Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo. A pressed shortcut is seen by Pressed during the next frame, as a key is.
#include <optional>

namespace engine {

enum class Shortcut { Undo, Redo };

class Shortcuts {
public:
    // The shortcut of a letter pressed with the modifiers, if any.
    static std::optional<Shortcut> Of(char letter, bool ctrl, bool shift);
    static void Press(Shortcut shortcut);
    static bool Pressed(Shortcut shortcut);
    static void Reset();
};

}  // namespace engine
