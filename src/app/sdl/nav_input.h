#pragma once
// Keys and game controllers as the player's way round a screen: arrows, Tab and Shift+Tab, a
// controller's D-pad or left stick move the focus ring; Enter, Space and the controller's A
// press; Escape, the back key and the controller's B go back. Controllers are opened as they
// are plugged in.
#include <SDL.h>

#include <map>

namespace app {

class NavInput {
public:
    NavInput() = default;
    ~NavInput();
    NavInput(const NavInput&) = delete;
    NavInput& operator=(const NavInput&) = delete;

    // Starts SDL's controllers (once). The window does so after its first frame is shown: the
    // search for controllers walks the system's devices, and the first frame waits for none of
    // it. Controllers plugged in before then come as added events, as later ones do.
    void Start();
    // A key press outside text editing; true when it was one of the navigation keys.
    bool HandleKey(const SDL_KeyboardEvent& key);
    // Controller events (added, removed, buttons, stick); true when the event was one.
    bool HandleController(const SDL_Event& e);

private:
    bool tried_ = false;
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    // The stick's last direction per controller, so that one push moves the ring once.
    std::map<SDL_JoystickID, int> stickX_, stickY_;
};

}  // namespace app
