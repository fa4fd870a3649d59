#pragma once
// Starts a run of the game: data folder, seed, build list, first scene, and then either the
// script, the headless loop or the window.
#include "app/command_line.h"

namespace app {

// Sets up the engine for a run; false (with the reason printed) when it cannot start.
bool PrepareRun(const Options& options);
int RunGame(const Options& options);
// The window, when the program is built with SDL2 (app/sdl).
int RunWindowed(const Options& options);
// Takes a picture of the current frame without a window (SDL's offscreen driver).
bool OffscreenScreenshot(const std::string& file, std::string& error);

}  // namespace app
