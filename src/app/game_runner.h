#pragma once
// Starts a run of the game: data folder, seed, build list, first scene, and then either the
// script, the headless loop or the window.
#include <functional>
#include <string>

#include "app/command_line.h"
#include "platform/headless/script.h"

namespace app {

// Sets up the engine for a run; false (with the reason printed) when it cannot start. It may
// run on a thread of the start while the thread that plays the frames waits for it.
bool PrepareRun(const Options& options);
// Locks the data folder for this copy of the game and clears what writes cut short left
// there; false when another copy of the game holds it or it cannot be locked: the reason is
// printed, and outside --headless also handed to `tell` in the player's words.
bool TakeDataFolder(const Options& options, const std::function<void(const std::string&)>& tell);
// Shows a text in a message box of the system, when the build has a window and a display
// answers (the call returns once the player closed it); nothing otherwise.
void ShowStopMessage(const std::string& text);
int RunGame(const Options& options);
// Plays the script in FILE on `host`: 0 when it ran to its end, 2 for a bad line or file.
int RunScriptFile(const std::string& path, engine::ScriptHost& host);
// Takes the screenshot the command line asked for at exit; the run's exit code.
int FinishRun(const Options& options, engine::ScriptHost& host, int code);
// The window, when the program is built with SDL2 (app/sdl): opens it, preparing the run as
// it does, and plays until the window closes or the game quits.
int RunWindowed(const Options& options);
// Takes a picture of the current frame without a window (SDL's offscreen driver).
bool OffscreenScreenshot(const std::string& file, std::string& error);

}  // namespace app
