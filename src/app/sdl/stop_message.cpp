// The reason a copy of the game stops before its window opens, in a box of the system's own:
// a player who started the game from the desktop has no terminal to read it in.
#include <SDL.h>

#include <string_view>

#include "app/game_runner.h"
#include "app/sdl/game_window.h"

namespace app {

void ShowStopMessage(const std::string& text) {
    std::string error;
    // Without a display the message is only on stderr, where it has been written already.
    if (!GameWindow::FindDisplay(error)) return;
    // SDL's offscreen and dummy drivers show nothing; a box asked of them would be drawn on
    // whatever display the environment also names, and wait there unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy")
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GameWindow::kTitle, text.c_str(), nullptr);
    SDL_Quit();
}

}  // namespace app
