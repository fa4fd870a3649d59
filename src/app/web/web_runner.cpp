// The game in a browser page: the browser calls for each frame (its animation frames), so
// there is no loop of our own; each call is one turn of the desktop's paced loop, which steps
// the game on its own clock and draws only what changed. While the loop rests (nothing runs)
// the page asks for no frames at all, until input, a posted action, a call from the page or
// the next timed wait. The window, its drawing, input and sound are the desktop's; the data
// folder lives in the browser's storage (browser_storage).
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/game_runner.h"
#include "app/later_files.h"
#include "app/sdl/game_window.h"
#include "app/sdl/paced_loop.h"
#include "app/sdl/sound_player.h"
#include "app/web/browser_storage.h"
#include "app/web/page_hooks.h"
#include "app/web/web_device_services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/engine/scene.h"

namespace app {
namespace {
struct Page {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<PacedLoop> loop;
    bool firstFrameTold = false;
    std::string sceneTold;
    bool bareTold = false;
    bool bare = false;
    int bareFrame = -1;
    bool inMemory = false;
    std::string fieldTold;
    bool asleep = false;
    long alarm = 0;
};
Page page;

// Frames again, from the next animation frame on.
void wake() {
    if (!page.asleep) return;
    page.asleep = false;
    if (page.alarm) emscripten_clear_timeout(page.alarm);
    page.alarm = 0;
    emscripten_resume_main_loop();
}

void wakeForAlarm(void*) {
    page.alarm = 0;
    wake();
}

// Every event SDL takes from the page (a touch, a key, a resize, a posted action's wake)
// brings the frames back.
int SDLCALL wakeForEvent(void*, SDL_Event*) {
    wake();
    return 1;
}

// No frames while the loop rests; an alarm for its next timed wait.
void sleepWhileResting() {
    if (!page.loop->resting()) return;
    page.asleep = true;
    emscripten_pause_main_loop();
    const double seconds = page.loop->WaitSeconds(PacedLoop::Now());
    if (std::isfinite(seconds)) page.alarm = emscripten_set_timeout(wakeForAlarm, seconds * 1000.0 + 1.0, nullptr);
}

// The canvas takes the whole page. With WebGL, SDL keeps it at the page's size from then on;
// without, the window is as large as the page in device pixels, and kept so here.
bool drawsInMemory(SDL_Window* window) {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void fitCanvasToPage(SDL_Window* window, bool devicePixels) {
    const double ratio = devicePixels ? emscripten_get_device_pixel_ratio() : 1.0;
    const int w = static_cast<int>(EM_ASM_DOUBLE({ return window.innerWidth; }) * ratio);
    const int h = static_cast<int>(EM_ASM_DOUBLE({ return window.innerHeight; }) * ratio);
    int shownW = 0, shownH = 0;
    SDL_GetWindowSize(window, &shownW, &shownH);
    if (w > 0 && h > 0 && (w != shownW || h != shownH)) SDL_SetWindowSize(window, w, h);
}

void frame() {
    if (page.inMemory) fitCanvasToPage(page.window->window(), true);
    bool stepped = false;
    if (!page.loop->Turn(-1.0, stepped)) {
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
        return;
    }
    // The first step is always drawn.
    if (stepped && !page.firstFrameTold) {
        page.firstFrameTold = true;
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
        // The sound opens at the next step, at the rate of the game's sounds.
        EM_ASM({ Module.prepareAudio($0); }, SoundPlayer::kMixRate);
    }
    // The page shows its own controls only over the screens they belong with, with nothing
    // of the game over them.
    const std::string& scene = engine::Engine::Get().activeScene().name();
    // Looked at again after any step of the game, a script's steps too.
    if (engine::Time::frameCount != page.bareFrame) {
        page.bareFrame = engine::Time::frameCount;
        page.bare = NothingOverBackdrop();
    }
    const bool bare = page.bare;
    if (scene != page.sceneTold || bare != page.bareTold) {
        page.sceneTold = scene;
        page.bareTold = bare;
        EM_ASM({ if (Module.onSceneShown) Module.onSceneShown(UTF8ToString($0), !!$1); }, scene.c_str(), bare);
    }
    // The page's text box follows the field being edited, and goes when the edit ends.
    const std::string field = DescribeTextField(page.window->textEntry().field());
    if (field != page.fieldTold) {
        page.fieldTold = field;
        EM_ASM({ if (Module.onTextField) Module.onTextField(UTF8ToString($0)); }, field.c_str());
    }
    sleepWhileResting();
}
}  // namespace

void WakePage() {
    if (page.loop) page.loop->Nudge();
    wake();
}

}  // namespace app

// The page's own wake-up, for what reaches the page without passing SDL: the canvas may have
// lost what it kept (a resized page sets its size again, which some browsers clear it for even
// at the same size; a graphics context given back after a loss), so the next frame is drawn
// whole.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_canvas_reset() {
    if (app::page.window) app::page.window->PictureLost();
    app::WakePage();
}

namespace app {

int RunWindowed(const Options& given) {
    std::string error;
    page.window = GameWindow::Open(error);
    if (!page.window) {
        EM_ASM({ if (Module.onGameFailed) Module.onGameFailed(UTF8ToString($0)); }, error.c_str());
        return 1;
    }
    page.inMemory = drawsInMemory(page.window->window());
    fitCanvasToPage(page.window->window(), page.inMemory);
    engine::Application::SetServices(std::make_unique<WebDeviceServices>());
    Options o = given;
    if (o.dataDir.empty()) o.dataDir = BrowserStorage::kDataFolder;
    BrowserStorage::Install();
    if (!PrepareRun(o)) return 1;
    // The art of the screens after the menu comes while the player is on it.
    engine::Engine::Get().SetSceneFilesReady(SceneFilesReady);
    InstallPageHooks(*page.window, o.fps);
    page.loop = std::make_unique<PacedLoop>(*page.window, o.fps, PacedLoop::Waits::Elsewhere);
    SDL_AddEventWatch(wakeForEvent, nullptr);
    EM_ASM({
        window.addEventListener('resize', function() { Module._dressup_canvas_reset(); });
        Module.canvas.addEventListener('webglcontextrestored', function() { Module._dressup_canvas_reset(); });
    });
    // Frames come from the browser; main returns and the page keeps running.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}

}  // namespace app
