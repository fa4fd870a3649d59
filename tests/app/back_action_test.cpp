/*
 * Checks that the back key's action presses the button whose focusRole is Back and reports whether
 * it found one it could press. Tests build small scenes of image buttons that count their own
 * presses, so a wrong choice shows in another counter.
 */
#include <gtest/gtest.h>

#include "app/back_action.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "support/engine_fixture.h"

namespace {

class BackActionTest : public testsupport::EngineTest {
protected:
    engine::GameObject& Control(engine::GameObject& parent, const std::string& name, glm::vec2 at, int& presses,
                                engine::FocusRole role = engine::FocusRole::None) {
        auto& o = parent.AddChild(name);
        o.transform.localPosition = {at.x, at.y, 0};
        o.AddComponent<engine::Image>().size = {140, 140};
        auto& button = o.AddComponent<engine::Button>();
        // Holds presses by reference, so the caller's counter must outlive the button's last
        // press.
        button.onClick.AddListener([&presses] { ++presses; });
        button.focusRole = role;
        return o;
    }
};

TEST_F(BackActionTest, PressesTheBackControlOfTheScreenInFrontOnly) {
    int menuBack = 0, dialogBack = 0, other = 0;
    auto& screen = Object("Screen");
    Control(screen, "PlayBtn", {0, 0}, other);
    Control(screen, "BackBtn", {-440, 880}, menuBack, engine::FocusRole::Back);
    EXPECT_TRUE(app::PressBackAction());
    EXPECT_EQ(menuBack, 1);

    // A dialog in front with its own back control takes it; one that covers the screen's
    // control without one blocks it.
    auto& dialog = Object("Dialog");
    dialog.AddComponent<engine::Image>().size = {1080, 1920};
    auto& dialogControl = Control(dialog, "Close", {300, 300}, dialogBack, engine::FocusRole::Back);
    EXPECT_TRUE(app::PressBackAction());
    EXPECT_EQ(dialogBack, 1);
    // The dialog's image still spans x -540 to 540 and y -960 to 960, so it covers the screen's
    // back control at {-440, 880}: nothing is pressed, and menuBack keeps the 1 from before.
    dialogControl.SetActive(false);
    EXPECT_FALSE(app::PressBackAction());
    EXPECT_EQ(menuBack, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(BackActionTest, AScreenWithoutABackControlIgnoresTheKey) {
    int presses = 0;
    Control(Object("Screen"), "PlayBtn", {0, 0}, presses);
    EXPECT_FALSE(app::PressBackAction());
    EXPECT_EQ(presses, 0);
}

}  // namespace
