// The program without SDL2: only the headless back-end.
#ifndef DRESSUP_HAS_SDL
#include <cstdio>

#include "app/game_runner.h"

namespace app {

int RunWindowed(const Options&) {
    std::fprintf(stderr, "dressup: this build has no window; run it with --headless\n");
    return 1;
}

// No window, no box: the message is on stderr.
void ShowStopMessage(const std::string&) {}

bool OffscreenScreenshot(const std::string&, std::string& error) {
    error = "screenshots are not available in this build";
    return false;
}

}  // namespace app
#endif
