// The real window on SDL's dummy video driver: its events reach the game as a player's
// presses and keys, through the letterbox of a window at half the canvas's size.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/sdl/game_window.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "support/engine_fixture.h"

namespace {

class GameWindowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL's own renderer: a software OpenGL would be loaded and unloaded with each window.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::string error;
        window = app::GameWindow::Open(error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        window.reset();
        // Only what was opened is closed: SDL_Quit would also restart SDL's clock, and for the
        // clock's first millisecond the mixer cannot mark a channel paused (it keeps the pause
        // time there, and 0 means "not paused"), so the next test that pauses sound would
        // depend on how fast it runs.
        SDL_QuitSubSystem(SDL_WasInit(0));
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        EngineTest::TearDown();
    }
    engine::Button& MakeButton(const std::string& name, glm::vec2 at, int& clicks) {
        auto& o = Object(name);
        o.transform.localPosition = {at.x, at.y, 0};
        o.AddComponent<engine::Image>().size = {200, 200};
        auto& b = o.AddComponent<engine::Button>();
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // A left click at a window position, as SDL reports one.
    void Click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
        window->PumpEvents();
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        window->PumpEvents();
    }
    std::unique_ptr<app::GameWindow> window;
};

TEST_F(GameWindowTest, OpensPortraitWithTheGamesName) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_STREQ(SDL_GetWindowTitle(window->window()), "Dressup Studio");
    EXPECT_TRUE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(GameWindowTest, AClickInTheHalfSizeWindowPressesTheButtonUnderIt) {
    int left = 0, right = 0;
    MakeButton("Left", {-300, 500}, left);
    MakeButton("Right", {300, 500}, right);
    // Canvas (300, 500) shows at window (420, 230) at half size.
    Click(420, 230);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    Click(270, 480);  // the middle of the window: nothing there
    EXPECT_EQ(left + right, 1);
}

TEST_F(GameWindowTest, EscapeIsTheBackControlOfTheScreen) {
    int back = 0;
    MakeButton("BackBtn", {-440, 860}, back).focusRole = engine::FocusRole::Back;
    Key(SDLK_ESCAPE);
    EXPECT_EQ(back, 1);
}

TEST_F(GameWindowTest, F11FillsTheDesktopAndASecondF11BringsTheWindowBack) {
    SDL_Rect desktop{};
    SDL_GetDisplayBounds(0, &desktop);
    const auto outputSize = [&] {
        window->PumpEvents();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window->window()), &w, &h);
        return glm::ivec2(w, h);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Key(SDLK_F11);
        EXPECT_TRUE(window->fullscreen());
        EXPECT_EQ(outputSize(), glm::ivec2(desktop.w, desktop.h));
        // The letterbox follows the size the window has now.
        EXPECT_EQ(window->pointer().letterbox().viewport().h, static_cast<float>(desktop.h));
        Key(SDLK_F11);
        EXPECT_FALSE(window->fullscreen());
        EXPECT_EQ(outputSize(), glm::ivec2(540, 960));
    }
}

}  // namespace
#endif
