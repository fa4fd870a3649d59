// The windowed run: the frame loop on measured time, or a script played in the window.
#include <cstdio>

#include "app/advert_cover.h"
#include "app/frame_clock.h"
#include "app/game_runner.h"
#include "app/sdl/game_window.h"
#include "app/sdl/sdl_device_services.h"
#include "platform/application.h"
#include "platform/printable_text.h"

namespace app {
namespace {
// A script in the window: fixed frames, each drawn and shown.
class WindowScriptHost : public engine::ScriptHost {
public:
    WindowScriptHost(GameWindow& window, int fps) : window_(window), fps_(fps) {}
    void RunFrames(long count) override {
        for (long i = 0; i < count && window_.PumpEvents(); ++i) {
            window_.Frame(1.0 / fps_);
            CloseAdvertWhenDone();
        }
    }
    int fps() const override { return fps_; }
    bool Screenshot(const std::string& file, std::string& error) override { return window_.Screenshot(file, error); }

private:
    GameWindow& window_;
    int fps_;
};

void play(GameWindow& window, int fps) {
    FrameClock clock;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    clock.Tick(now());
    // The first frame is drawn at once; later ones take the time measured since the last.
    double elapsed = 0.0;
    while (window.PumpEvents()) {
        const double started = now();
        window.Frame(elapsed);
        if (!window.vsync()) {
            // Without a synchronised screen the loop would spin: keep to the frame rate.
            const double spare = 1.0 / fps - (now() - started);
            if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
        }
        elapsed = clock.Tick(now());
    }
}
}  // namespace

int RunWindowed(const Options& o) {
    std::string error;
    if (!GameWindow::FindDisplay(error)) {
        std::fprintf(stderr,
                     "dressup: %s.\n"
                     "Without a display the game runs headless: dressup --headless [--script FILE] "
                     "[--screenshot-on-exit FILE] (dressup --help lists every option).\n",
                     error.c_str());
        return 1;
    }
    // Any other failure (a missing font, no renderer) is told as it is, without the hint.
    auto window = GameWindow::Open(error);
    if (!window) {
        std::fprintf(stderr, "dressup: %s.\n", engine::PrintableText(error).c_str());
        return 1;
    }
    engine::Application::SetServices(std::make_unique<SdlDeviceServices>());
    if (!PrepareRun(o)) return 1;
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
