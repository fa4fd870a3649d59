#include "app/web/page_hooks.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/advert_cover.h"
#include "app/letterbox.h"
#include "app/sdl/game_window.h"
#include "core/reading_settings.h"
#include "platform/engine/engine.h"
#include "platform/input/focus.h"
#include "platform/widgets/graphic.h"
#include "platform/input/input.h"
#include "platform/widgets/input_field.h"
#include "platform/headless/script.h"
#include "platform/engine/game_object.h"

namespace app {
namespace {
GameWindow* shown = nullptr;
int frameRate = 60;
std::string answer;

// One step of the game at the script's rate, as a frame of a script takes it; false once the
// game ended.
bool stepOnce() {
    if (!shown->PumpEvents()) return false;
    shown->Step(1.0 / frameRate);
    CloseAdvertWhenDone();
    return true;
}

// The frames of a script are game steps only, as headless: the browser's next frame draws
// where they got to.
class PageScriptHost : public engine::ScriptHost {
public:
    void RunFrames(long count) override {
        for (long i = 0; i < count && stepOnce(); ++i) {
        }
    }
    int fps() const override { return frameRate; }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "the page takes its own screenshots";
        return false;
    }
};
}  // namespace

void InstallPageHooks(GameWindow& window, int fps) {
    shown = &window;
    frameRate = fps;
}

std::string DescribeTextField(const engine::InputField* field) {
    if (!field) return "";
    const engine::CanvasRect r = engine::RectOf(*field);
    nlohmann::json j = {{"path", field->gameObject().path()},       {"x", r.centre.x},   {"y", r.centre.y},
                        {"w", r.half.x * 2.0f}, {"h", r.half.y * 2.0f}, {"text", field->text()},
                        {"limit", field->characterLimit}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool NothingOverBackdrop() {
    if (!engine::Engine::Get().Cover().empty() || AdvertShowing()) return false;
    int spanning = 0;
    engine::VisitDrawOrder([&](engine::Widget& w, const std::optional<engine::CanvasRect>& clip) {
        const auto* g = dynamic_cast<engine::Graphic*>(&w);
        if (!g || clip) return;
        const engine::CanvasRect r = engine::RectOf(*g);
        if (r.half.x * 2.0f >= kCanvasWidth - 1.0f && r.half.y * 2.0f >= kCanvasHeight - 1.0f) ++spanning;
    });
    return spanning <= 1;
}

}  // namespace app

// Plays a script between two of the browser's frames: "" when it ran to its end, otherwise
// the line and the reason.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_run_script(const char* text) {
    app::answer.clear();
    if (!app::shown) return "the game has not started";
    app::PageScriptHost host;
    const auto result = engine::RunScript(engine::ParseScript(text), host);
    app::WakePage();
    if (!result.ok) app::answer = "line " + std::to_string(result.line) + ": " + result.error;
    return app::answer.c_str();
}

// The centre of the named object in canvas units ("x y", y up from the centre), or "".
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_centre_of(const char* path) {
    app::answer.clear();
    const engine::GameObject* object = engine::FindByPath(path);
    const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    if (!widget) return "";
    const glm::vec2 centre = engine::RectOf(*widget).centre;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f", centre.x, centre.y);
    app::answer = text;
    return app::answer.c_str();
}

// The centre of the keyboard's focus ring in canvas units ("x y"), or "" when none shows.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_focus_ring() {
    app::answer.clear();
    const auto ring = engine::Focus::Ring();
    if (!ring) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f", ring->centre.x, ring->centre.y);
    app::answer = text;
    return app::answer.c_str();
}

namespace {
// Draws the current scene (whole, or as the page draws a frame) and waits until the graphics
// device has finished it, one pixel read back: milliseconds taken.
double drawAndFinish(bool whole) {
    SDL_Renderer* renderer = SDL_GetRenderer(app::shown->window());
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    const double start = emscripten_get_now();
    if (whole) app::shown->drawer().ForgetPicture();
    app::shown->drawer().Draw();
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return emscripten_get_now() - start;
}
}  // namespace

// Milliseconds per drawn frame over `count` whole draws of the current scene, each finished by
// the graphics device before the next: what a new screen costs.
extern "C" EMSCRIPTEN_KEEPALIVE double dressup_time_draws(int count) {
    if (!app::shown || count <= 0) return -1.0;
    drawAndFinish(false);
    double total = 0.0;
    for (int i = 0; i < count; ++i) total += drawAndFinish(true);
    return total / count;
}

// The next `count` steps of the game, each drawn as the page draws a frame (only what changed,
// over what the output keeps; each whole with `whole`) and finished by the graphics device:
// JSON, for each step that drew anything, the milliseconds of its drawing (not of the step) and
// the share of the screen it drew again.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_time_frames(int count, int whole) {
    app::answer.clear();
    if (!app::shown || count <= 0) return "";
    drawAndFinish(false);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(app::shown->window()), &w, &h);
    nlohmann::json frames = nlohmann::json::array();
    for (int i = 0; i < count && app::stepOnce(); ++i) {
        const double ms = drawAndFinish(whole != 0);
        const auto& boxes = app::shown->drawer().shown();
        if (boxes.empty()) continue;
        long area = 0;
        for (const app::PixelBox& b : boxes) area += b.area();
        frames.push_back({{"ms", ms}, {"share", static_cast<double>(area) / (static_cast<double>(w) * h)}});
    }
    app::WakePage();
    app::answer = frames.dump();
    return app::answer.c_str();
}

// How many frames the page has drawn so far (frames that changed what the canvas shows).
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_frames_drawn() {
    return app::shown ? static_cast<int>(app::shown->drawer().framesDrawn()) : 0;
}

// Draws the current scene, whole (`whole`) or as the page draws a frame (only what changed,
// over the kept picture), and reads the whole screen back: the address of its pixels (ARGB,
// rows top down, as wide as the canvas), for tests to hold the two ways of drawing against
// each other.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint32_t* dressup_draw_and_read(int whole) {
    static std::vector<std::uint32_t> pixels;
    if (!app::shown) return nullptr;
    SDL_Renderer* renderer = SDL_GetRenderer(app::shown->window());
    drawAndFinish(whole != 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return nullptr;
    return pixels.data();
}

// The text field a press at this canvas point would edit, described as the game tells it (""
// for none): the page focuses its own box in the press's own handler, where a phone brings up
// its keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_text_field_at(double x, double y) {
    app::answer.clear();
    if (!app::shown || app::AdvertShowing()) return "";
    engine::Graphic* target = engine::Input::Raycast({static_cast<float>(x), static_cast<float>(y)});
    const auto* field = target ? target->gameObject().GetComponentInParent<engine::InputField>() : nullptr;
    if (field && field->interactable) app::answer = app::DescribeTextField(field);
    return app::answer.c_str();
}

// The page's text box: the whole text as it stands, and the end of the edit (Enter or Done).
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_text_replace(const char* text) {
    if (app::shown) app::shown->ReplaceText(text);
}
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_text_finish() {
    if (app::shown) app::shown->FinishText();
}

// The controls a finger can reach now and where each answers, in canvas units (JSON: path,
// centre and size), for the page's own controls to keep clear of them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_hit_areas() {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Input::HitArea& a : engine::Input::HitAreas())
        list.push_back({{"path", a.object->path()}, {"x", a.hit.centre.x}, {"y", a.hit.centre.y},
                        {"w", a.hit.half.x * 2.0f}, {"h", a.hit.half.y * 2.0f}});
    app::answer = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return app::answer.c_str();
}

// Whether the player reads the game in Hindi, for the page's own words.
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_reads_hindi() { return ReadingSettings::language() == Language::Hindi ? 1 : 0; }
