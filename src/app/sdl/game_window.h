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
#include "app/sdl/partial_present.h"
#include "app/sdl/sound_player.h"

namespace app {

class GameWindow {
public:
    static constexpr int kStartWidth = 540;
    static constexpr int kStartHeight = 960;
    static constexpr const char* kTitle = "Dressup Studio";

    // False (with the reason) when there is no display to open a window on: none named, or
    // none answering. SDL's offscreen and dummy drivers count only when SDL_VIDEODRIVER
    // names them.
    static bool FindDisplay(std::string& error);
    // Null (with the reason) when no window can be opened. `alongside` is the game's own start
    // (engine, scenes, save), which needs no window: it runs on a thread of its own, with the
    // typefaces' opening and the drawing of the first frame's pictures, while this thread makes
    // the renderer (its GL context is the slowest part of a start). Null with an empty reason
    // when `alongside` failed (it says why itself).
    static std::unique_ptr<GameWindow> Open(std::string& error, const std::function<bool()>& alongside = {});
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles pending events; false once the player closed the window or the game quit.
    bool PumpEvents();
    // Waits up to `seconds` for an event (without spinning), then handles the pending ones.
    bool WaitEvents(double seconds);
    // Whether the player did anything (pressed, typed, resized) since the last call.
    bool TakeInput();
    // Whether the window's picture was lost or changed shape since the last call, so that the
    // next frame must be drawn whatever the game shows.
    bool TakeRedraw();
    // Draws the screen once more, with every picture at its exact size, when the last frame
    // showed one stretched while it moved; the screen is about to rest.
    void PresentSettled();
    // What the output holds was lost (its textures, or the page's canvas reset): the next
    // frame is drawn whole, whatever the game shows.
    void PictureLost();
    // One step of the game of `seconds`, with sound and device settings.
    void Step(double seconds);
    // Draws the current frame and shows it.
    void Present();
    // A step, then the frame drawn (and shown when `present`).
    void Frame(double seconds, bool present = true);
    // Draws the current frame and writes it as a PNG.
    bool Screenshot(const std::string& file, std::string& error);
    bool vsync() const { return vsync_; }
    // The screen's refresh rate, 0 when SDL does not know it.
    double displayRate() const;
    bool fullscreen() const { return fullscreen_; }

    FrameDrawer& drawer() { return *drawer_; }
    // The text box being typed into, and typing from a box of the page's own (a phone's
    // keyboard): the whole text as it is now, then the end of the edit.
    const TextEntry& textEntry() const { return entry_; }
    void ReplaceText(const std::string& utf8) { entry_.Replace(utf8); }
    void FinishText();
    SDL_Window* window() const { return window_; }
    PointerRouter& pointer() { return router_; }
    // Whether the game is held behind a full-screen cover, for the sound.
    std::function<bool()> held;

private:
    GameWindow() = default;
    void HandleEvent(const SDL_Event& e);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void ToggleFullscreen();
    // A press begins (mouse or finger): text boxes take the keyboard, everything else goes on.
    void PressAt(glm::vec2 pixel);
    glm::vec2 MousePixel(int x, int y) const;
    void ApplySleepSetting();
    // Puts what the renderer drew on the screen: only the boxes the frame changed where the
    // window can show parts of its back buffer, else the whole frame.
    void ShowDrawn();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameDrawer> drawer_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<PartialPresent> partial_;
    PointerRouter router_;
    TextEntry entry_;
    NavInput nav_;
    SDL_FingerID finger_ = -1;
    bool fingerDown_ = false;
    bool vsync_ = false;
    bool open_ = true;
    bool input_ = false;
    bool redraw_ = true;
    bool presented_ = false;
    bool fullscreen_ = false;
    // Fullscreen made by the window itself, for want of a window manager.
    bool selfSized_ = false;
    // The windowed place and size to come back to from fullscreen.
    SDL_Rect windowed_{0, 0, kStartWidth, kStartHeight};
    int sleepSetting_ = 0;
};

}  // namespace app
