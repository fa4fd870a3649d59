#pragma once
// The game's window: portrait, resizable, letterboxed, fullscreen on F11. It turns mouse,
// finger and key events into the engine's input, runs game frames, draws them with sound,
// and applies the device settings the game changes (screen sleep).
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "app/pointer_router.h"
#include "app/text_entry.h"
#include "app/sdl/frame_drawer.h"
#include "app/sdl/nav_input.h"
#include "app/sdl/sound_player.h"

namespace app {

class GameWindow {
public:
    static constexpr int kStartWidth = 540;
    static constexpr int kStartHeight = 960;

    // False (with the reason) when there is no display to open a window on: none named, or
    // none answering. SDL's offscreen and dummy drivers count only when SDL_VIDEODRIVER
    // names them.
    static bool FindDisplay(std::string& error);
    // Null (with the reason) when no window can be opened.
    static std::unique_ptr<GameWindow> Open(std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles pending events; false once the player closed the window or the game quit.
    bool PumpEvents();
    // One step of the game of `seconds`, then the frame drawn (and shown when `present`).
    void Frame(double seconds, bool present = true);
    // Draws the current frame and writes it as a PNG.
    bool Screenshot(const std::string& file, std::string& error);
    bool vsync() const { return vsync_; }

    FrameDrawer& drawer() { return *drawer_; }
    SDL_Window* window() const { return window_; }
    PointerRouter& pointer() { return router_; }
    // Whether the game is held behind a full-screen cover, for the sound.
    std::function<bool()> held;

private:
    GameWindow() = default;
    void HandleEvent(const SDL_Event& e);
    void HandleKey(const SDL_KeyboardEvent& key);
    // A press begins (mouse or finger): text boxes take the keyboard, everything else goes on.
    void PressAt(glm::vec2 pixel);
    glm::vec2 MousePixel(int x, int y) const;
    void ApplySleepSetting();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameDrawer> drawer_;
    std::unique_ptr<SoundPlayer> sound_;
    PointerRouter router_;
    TextEntry entry_;
    NavInput nav_;
    SDL_FingerID finger_ = -1;
    bool fingerDown_ = false;
    bool vsync_ = false;
    bool open_ = true;
    int sleepSetting_ = 0;
};

}  // namespace app
