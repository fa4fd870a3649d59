#include "app/sdl/game_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "app/advert_cover.h"
#include "app/asset_folder.h"
#include "app/sdl/window_manager_probe.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/input/focus.h"
#include "platform/input/input.h"
#include "platform/engine/main_thread.h"
#include "platform/files/printable_text.h"
#include "platform/input/shortcut_keys.h"

namespace app {
namespace {
bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (x && *x) || (wayland && *wayland) || (driver && *driver);
}

// Whether what is drawn stays on the output from one frame to the next without being shown
// again: a page's canvas whose context was made to keep its pixels (the browser shows the
// whole canvas at each frame drawn on it, whatever part changed).
bool canvasKeepsPixels() {
#ifdef __EMSCRIPTEN__
    EmscriptenWebGLContextAttributes made{};
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    return context && emscripten_webgl_get_context_attributes(context, &made) == EMSCRIPTEN_RESULT_SUCCESS &&
           made.preserveDrawingBuffer;
#else
    return false;
#endif
}
}  // namespace

bool GameWindow::FindDisplay(std::string& error) {
#ifdef __linux__
    if (!haveDisplay()) {
        error = "there is no display to open the window on (DISPLAY is not set)";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // When no display server answers, SDL falls back to a driver that shows nothing; the
    // game would run unseen. Those drivers serve only when they are asked for by name.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!(asked && *asked) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // Named as the environment names it: X11's DISPLAY, Wayland's WAYLAND_DISPLAY, or neither.
        std::string where;
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
            if (const char* value = std::getenv(name); value && *value)
                where += (where.empty() ? " at " : " nor at ") + std::string(name) + "=" + engine::PrintableText(value);
        error = where.empty() ? "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                              : "there is no display to open the window on (no display server answers" + where + ")";
        return false;
    }
    return true;
}

std::unique_ptr<GameWindow> GameWindow::Open(std::string& error, const std::function<bool()>& alongside) {
    if (!FindDisplay(error)) return nullptr;
    std::unique_ptr<GameWindow> w(new GameWindow());
    // The renderer gathers a frame's copies and sends them together, also when a driver is
    // named (SDL only does so by itself when none is).
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Fingers are handled as fingers; the mouse events SDL makes from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // In the page the renderer draws with WebGL: a window made for it at once, or SDL's renderer
    // makes the window again for it, and sets up the canvas a second time.
    flags |= SDL_WINDOW_OPENGL;
#endif
    w->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth, kStartHeight, flags);
    if (!w->window_ && (flags & SDL_WINDOW_OPENGL))
        w->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth, kStartHeight,
                                      flags & ~SDL_WINDOW_OPENGL);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Sounds played as the first scene loads are kept for the device, which opens after the
    // first frame is shown.
    w->sound_ = std::make_unique<SoundPlayer>(AssetFolder() + "/sounds", false);
    engine::AudioSource::SetSink(w->sound_.get());
    int pixelW = kStartWidth, pixelH = kStartHeight;
    SDL_GetWindowSizeInPixels(w->window_, &pixelW, &pixelH);
    std::string drawerError;
    bool started = true;
    std::thread start([&] {
        w->drawer_ = FrameDrawer::Create(nullptr, AssetFolder(), drawerError);
        // Without its typefaces the game does not start, and changes nothing.
        if (w->drawer_ && alongside) started = alongside();
        if (w->drawer_ && started) w->drawer_->PrepareFrame(pixelW, pixelH);
    });
    SDL_Renderer* renderer = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
#ifdef __EMSCRIPTEN__
    if (!renderer) {
        // Without WebGL the picture is SDL's window surface, as large as the window: a window
        // sized in CSS pixels on a canvas of device pixels would fill only its top-left corner.
        // The window is measured in device pixels instead, and the page keeps it at its own
        // size (the web runner), so that the picture fills the page sharply, with touches where
        // it is drawn.
        SDL_DestroyWindow(w->window_);
        w->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                                      kStartHeight, 0);
        if (!w->window_) {
            start.join();
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
    }
#endif
    if (!renderer) renderer = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    const std::string rendererError = renderer ? std::string() : SDL_GetError();
    start.join();
    w->renderer_ = renderer;
    if (!w->renderer_) {
        error = "cannot draw in the window: " + rendererError;
        return nullptr;
    }
    if (!started) {
        error.clear();
        return nullptr;
    }
    if (!w->drawer_) {
        error = drawerError;
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->drawer_->Attach(w->renderer_);
    // Scaled and turned pictures are smoothed in the window, each as it is drawn (never all
    // textures at once, which would filter the copies at their own size too).
    w->drawer_->painter().SetSmoothScaling(true);
    w->router_.cover = PressAdvertCover;
    w->held = AdvertShowing;
    SDL_SetWindowMinimumSize(w->window_, kStartWidth / 4, kStartHeight / 4);
    // Text input starts when a text box is pressed, not before.
    SDL_StopTextInput();
    // An action posted from another thread (a network's report) wakes a loop that rests.
    static const Uint32 wakeEvent = SDL_RegisterEvents(1);
    engine::MainThread::SetWake([] {
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e);
    });
    w->sleepSetting_ = engine::Application::sleepTimeout + 1;
    w->ApplySleepSetting();
    return w;
}

GameWindow::~GameWindow() {
    engine::MainThread::SetWake(nullptr);
    engine::AudioSource::SetSink(nullptr);
    sound_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

glm::vec2 GameWindow::MousePixel(int x, int y) const {
    // Mouse positions are in window units, which a high-density screen draws with more pixels.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return {static_cast<float>(x) * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
            static_cast<float>(y) * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))};
}

void GameWindow::HandleEvent(const SDL_Event& e) {
    const auto fingerPixel = [&](const SDL_TouchFingerEvent& f) {
        int pw = 1, ph = 1;
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        return glm::vec2(f.x * static_cast<float>(pw), f.y * static_cast<float>(ph));
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: input_ = true; break;
        default: break;
    }
    switch (e.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) router_.Hover(std::nullopt);
            HandleWindowEvent(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                PressAt(MousePixel(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                router_.Move(MousePixel(e.motion.x, e.motion.y));
            else if (e.motion.which != SDL_TOUCH_MOUSEID)
                router_.Hover(MousePixel(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                router_.Release(MousePixel(e.button.x, e.button.y));
            break;
        // One finger plays: the first one down, until it lifts.
        case SDL_FINGERDOWN:
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                PressAt(fingerPixel(e.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) router_.Move(fingerPixel(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                router_.Release(fingerPixel(e.tfinger));
            }
            break;
        case SDL_KEYDOWN: HandleKey(e.key); break;
        // Textures drawn into may lose their pixels: the kept picture is drawn whole again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: PictureLost(); break;
        case SDL_TEXTINPUT: entry_.Type(e.text.text); break;
        default: nav_.HandleController(e); break;
    }
}

void GameWindow::PressAt(glm::vec2 pixel) {
    // A pointer in play puts the focus ring away.
    engine::Focus::Clear();
    const bool wasEditing = entry_.editing();
    if (!AdvertShowing() && entry_.Press(router_.letterbox().ToCanvas(pixel))) SDL_StartTextInput();
    else if (wasEditing) SDL_StopTextInput();
    router_.Press(pixel);
}

void GameWindow::FinishText() {
    if (!entry_.editing()) return;
    entry_.Finish();
    SDL_StopTextInput();
    input_ = true;
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode k = key.keysym.sym;
    if (entry_.editing()) {
        // While a text box is being edited the keys are for it.
        if (k == SDLK_BACKSPACE) entry_.Backspace();
        if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE) {
            entry_.Finish();
            SDL_StopTextInput();
        }
        return;
    }
    // The back key closes a full-screen advert first, as on a phone (the focus's cover).
    if (nav_.HandleKey(key)) return;
    if (key.repeat) return;
    if (k >= SDLK_a && k <= SDLK_z) {
        const auto mod = SDL_GetModState();
        if (const auto shortcut = engine::Shortcuts::Of(static_cast<char>(k), mod & KMOD_CTRL, mod & KMOD_SHIFT)) {
            engine::Shortcuts::Press(*shortcut);
            return;
        }
    }
    if (k == SDLK_F11) ToggleFullscreen();
}

bool GameWindow::PumpEvents() {
    router_.SetLetterbox(drawer_->letterbox());
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    return open_ && !engine::Application::quitRequested();
}

bool GameWindow::WaitEvents(double seconds) {
    // A rest with nothing timed ahead waits for an event, an hour at a time.
    const int ms = static_cast<int>(std::min(seconds, 3600.0) * 1000.0);
    SDL_Event e;
    if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) {
        router_.SetLetterbox(drawer_->letterbox());
        HandleEvent(e);
    }
    return PumpEvents();
}

void GameWindow::PictureLost() {
    drawer_->ForgetPicture();
    redraw_ = true;
}

bool GameWindow::TakeInput() { return std::exchange(input_, false); }
bool GameWindow::TakeRedraw() { return std::exchange(redraw_, false); }

void GameWindow::PresentSettled() {
    if (!presented_ || !drawer_->sprites().stretched()) return;
    drawer_->sprites().SettleNextFrame();
    Present();
}

double GameWindow::displayRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
    return mode.refresh_rate;
}


void GameWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The picture is drawn again, whole, at the window's size as it is now.
            redraw_ = true;
            drawer_->ForgetPicture();
            if (partial_ && e.event != SDL_WINDOWEVENT_EXPOSED) partial_->Resized();
            input_ = true;
            router_.SetLetterbox(drawer_->letterbox());
            break;
        default: break;
    }
}

void GameWindow::ToggleFullscreen() {
    if (!fullscreen_) {
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        selfSized_ = !HasWindowManager(window_);
        if (selfSized_) {
            // Nobody would carry out the fullscreen request: the window takes the whole
            // desktop itself, without its frame.
            SDL_Rect desktop{0, 0, windowed_.w, windowed_.h};
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desktop);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, desktop.x, desktop.y);
            SDL_SetWindowSize(window_, desktop.w, desktop.h);
        } else {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        fullscreen_ = true;
    } else {
        if (!selfSized_) SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        fullscreen_ = false;
    }
    redraw_ = true;
    router_.SetLetterbox(drawer_->letterbox());
}

void GameWindow::ApplySleepSetting() {
    if (sleepSetting_ == engine::Application::sleepTimeout) return;
    sleepSetting_ = engine::Application::sleepTimeout;
    if (sleepSetting_ == engine::Application::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void GameWindow::Step(double seconds) {
    // The sound device and the controllers wait until the first frame is on the screen.
    if (presented_ && !sound_->opened()) sound_->Open();
    if (presented_) nav_.Start();
    engine::Engine::Get().Step(seconds);
    ApplySleepSetting();
    sound_->Update(held && held());
}

void GameWindow::ShowDrawn() {
    if (!partial_) {
        SDL_RenderPresent(renderer_);
    } else if (!partial_->Show(drawer_->shown())) {
        drawer_->ForgetPicture();
        redraw_ = true;
    }
}

void GameWindow::Present() {
    drawer_->Draw();
    ShowDrawn();
    // The first frame goes straight to the screen: the kept picture, a texture drawn into,
    // costs the renderer its own set of compiled states, and nothing of it is drawn again yet.
    // SDL's software renderer draws straight into memory: its own copies cost as much as a frame.
    if (!presented_) {
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name ? info.name : "") == "software";
        drawer_->KeepPicture(!software);
        partial_ = software ? nullptr : PartialPresent::Find(window_, renderer_);
        drawer_->KeepScreen(partial_ != nullptr || (!software && canvasKeepsPixels()));
    }
    presented_ = true;
    if (std::getenv("DRESSUP_TRACE_PRESENT")) std::fprintf(stderr, "present %.3f\n", SDL_GetTicks() / 1000.0);
}

void GameWindow::Frame(double seconds, bool present) {
    Step(seconds);
    if (present) Present();
    else drawer_->Draw();
}

bool GameWindow::Screenshot(const std::string& file, std::string& error) {
    drawer_->ForgetPicture();
    drawer_->Draw();
    const bool ok = drawer_->SavePng(file, error);
    ShowDrawn();
    return ok;
}

}  // namespace app
