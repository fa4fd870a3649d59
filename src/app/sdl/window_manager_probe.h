#pragma once
// Whether a window manager looks after the window's shape. Without one (a bare X server, a
// kiosk), nobody carries out SDL's fullscreen request and the window must size itself.
#include <SDL.h>

namespace app {

// True where the question does not arise (not X11, or built without Xlib).
bool HasWindowManager(SDL_Window* window);

}  // namespace app
