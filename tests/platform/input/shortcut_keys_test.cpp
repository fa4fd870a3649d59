// The game's keyboard shortcuts: which chords they are, and that a press is seen for one frame.
#include <gtest/gtest.h>

#include "platform/input/shortcut_keys.h"
#include "support/engine_fixture.h"

namespace {
using engine::Shortcut;
using engine::Shortcuts;

TEST(ShortcutKeysTest, CtrlZUndoesAndCtrlYOrCtrlShiftZRedo) {
    struct Case {
        char letter;
        bool ctrl, shift;
        // Holds nullopt for a chord that means nothing; ctrl+shift+Y is one of these although
        // ctrl+Y is Redo. A capital Z without shift still means Undo, so shift counts through its
        // own flag and not through the case of the letter.
        std::optional<Shortcut> shortcut;
    } cases[] = {{'z', true, false, Shortcut::Undo}, {'Z', true, false, Shortcut::Undo},
                 {'y', true, false, Shortcut::Redo}, {'z', true, true, Shortcut::Redo},
                 {'z', false, false, std::nullopt}, {'y', true, true, std::nullopt},
                 {'x', true, false, std::nullopt},  {'y', false, true, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(Shortcuts::Of(c.letter, c.ctrl, c.shift), c.shortcut) << c.letter << c.ctrl << c.shift;
}

class ShortcutFrameTest : public testsupport::EngineTest {};

TEST_F(ShortcutFrameTest, PressIsSeenDuringTheNextFrameOnly) {
    Shortcuts::Press(Shortcut::Undo);
    // A press is not visible in the frame that makes it. It waits for the next frame to begin, and
    // the frame after that clears it.
    EXPECT_FALSE(Shortcuts::Pressed(Shortcut::Undo));
    Frames(1);
    EXPECT_TRUE(Shortcuts::Pressed(Shortcut::Undo));
    EXPECT_FALSE(Shortcuts::Pressed(Shortcut::Redo));
    Frames(1);
    EXPECT_FALSE(Shortcuts::Pressed(Shortcut::Undo));
}

}  // namespace
