// The windowed run: the game paced on its own clock and drawn when what it shows changes, or
// a script played in the window at the same pace.
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/advert_cover.h"
#include "app/game_runner.h"
#include "app/sdl/game_window.h"
#include "app/sdl/gl_driver_preload.h"
#include "app/sdl/paced_loop.h"
#include "app/sdl/sdl_device_services.h"
#include "platform/engine/application.h"
#include "platform/files/printable_text.h"
#include "platform/files/sha256.h"

namespace app {
namespace {
// A script in the window: fixed frames at the window's pace, each step drawn when it changed
// something.
class WindowScriptHost : public engine::ScriptHost {
public:
    WindowScriptHost(GameWindow& window, int fps) : window_(window), loop_(window, fps), fps_(fps) {}
    void RunFrames(long count) override {
        bool stepped = false;
        for (long i = 0; i < count && loop_.Turn(1.0 / fps_, stepped);) {
            if (!stepped) continue;
            ++i;
            CloseAdvertWhenDone();
        }
    }
    int fps() const override { return fps_; }
    bool Screenshot(const std::string& file, std::string& error) override { return window_.Screenshot(file, error); }

private:
    GameWindow& window_;
    PacedLoop loop_;
    int fps_;
};

void play(GameWindow& window, int fps) {
    PacedLoop loop(window, fps);
    bool stepped = false;
    while (loop.Turn(-1.0, stepped)) {
    }
}
}  // namespace

int RunWindowed(const Options& o) {
#ifdef __GLIBC__
    // Every thread that allocates would get a memory pool of its own (the pictures' workers,
    // the renderer's), each keeping what it once held: two pools serve them all, and a look
    // while the model moves holds little more than it does still.
    mallopt(M_ARENA_MAX, 2);
    // A picture's pixels (a few megabytes each while the model's pictures are drawn anew) go
    // back to the system as soon as they are let go: a fixed threshold stops glibc from
    // raising it after the first such free and serving the next ones from a heap it keeps.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // SDL's first subsystem connects to the desktop's session bus (input methods, the screen
    // saver), loading and looking up its library. It goes first: the system's loader serves one
    // thread at a time, and the display's connection would otherwise wait for the whole driver.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // Loads while SDL looks for the display; a start without one waits for it before it says so.
    GlDriverPreload glDriver;
    std::string error;
    if (!GameWindow::FindDisplay(error)) {
        std::fprintf(stderr,
                     "dressup: %s.\n"
                     "Without a display the game runs headless: dressup --headless [--script FILE] "
                     "[--screenshot-on-exit FILE] (dressup --help lists every option).\n",
                     error.c_str());
        return 1;
    }
    // The run is prepared while the window makes its renderer; the services it may call are
    // the window's.
    engine::Application::SetServices(std::make_unique<SdlDeviceServices>());
    auto window = GameWindow::Open(error, [&o] {
        // The save and its digest come with the first steps. OpenSSL reads its configuration and
        // loads its providers on its first digest, which is taken here, off the window's thread.
        engine::Sha256Hex({});
        return PrepareRun(o);
    });
    if (!window) {
        // Any other failure (a missing font, no renderer) is told as it is, without the hint; a
        // run that could not be prepared has said why.
        if (!error.empty()) std::fprintf(stderr, "dressup: %s.\n", engine::PrintableText(error).c_str());
        return 1;
    }
    WindowScriptHost host(*window, o.fps);
    int code = 0;
    if (!o.script.empty()) code = RunScriptFile(o.script, host);
    else play(*window, o.fps);
    code = FinishRun(o, host, code);
    window.reset();
    // SDL lets go of its connections to the desktop (the session bus among them).
    SDL_Quit();
    return code;
}

}  // namespace app
