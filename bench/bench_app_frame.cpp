// One drawn frame of the lehnga look at the full 1080 x 1920 canvas, offscreen (SDL's
// software renderer): the studio shown after the opponent search, every picture already
// drawn once. Goal: under 4 ms. The game frame alone and the two together are shown beside it.
// Then the same studio in the game's window, on the window's renderer, a frame drawn and shown
// while the model moves, against a bare frame on that renderer that copies one full-screen
// picture and shows it; both in CPU time of the whole process (the renderer's threads too).
// Goal: at most 1.5 times the bare frame. Without a display the window figures are skipped.
#ifdef DRESSUP_HAS_SDL
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/asset_folder.h"
#include "app/game_runner.h"
#include "app/sdl/game_window.h"
#include "app/sdl/offscreen_canvas.h"
#include "lehnga_studio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/graphic.h"
#include "platform/headless/headless.h"
#include "platform/input/input.h"
#include "platform/files/log.h"
#include "platform/headless/script.h"

namespace {

std::unique_ptr<app::OffscreenCanvas> PrepareLehnga() {
    if (bench::PrepareLehngaStudio("dressup-bench-frame").empty()) return nullptr;
    std::string error;
    auto made = app::OffscreenCanvas::Create(1080, 1920, app::AssetFolder(), error);
    if (!made) std::fprintf(stderr, "no canvas: %s\n", error.c_str());
    else made->Draw();
    return made;
}

std::unique_ptr<app::OffscreenCanvas>& Canvas() {
    static std::unique_ptr<app::OffscreenCanvas> canvas = PrepareLehnga();
    return canvas;
}

void BM_LehngaDrawnFrame(benchmark::State& state) {
    auto& canvas = Canvas();
    if (!canvas) return state.SkipWithError("the lehnga look could not be drawn");
    for (auto _ : state) canvas->Draw();
}
BENCHMARK(BM_LehngaDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_LehngaGameFrameAndDraw(benchmark::State& state) {
    auto& canvas = Canvas();
    if (!canvas) return state.SkipWithError("the lehnga look could not be drawn");
    for (auto _ : state) {
        engine::Engine::Get().Step(1.0 / 60.0);
        canvas->Draw();
    }
}
BENCHMARK(BM_LehngaGameFrameAndDraw)->Unit(benchmark::kMillisecond);

std::unique_ptr<app::GameWindow>& Window() {
    static std::unique_ptr<app::GameWindow> window = [] {
        std::string error;
        auto made = app::GameWindow::Open(error);
        if (!made) std::fprintf(stderr, "no window: %s\n", error.c_str());
        return made;
    }();
    return window;
}

void BM_BareFullScreenPictureInWindow(benchmark::State& state) {
    auto& window = Window();
    if (!window) return state.SkipWithError("no display for a window");
    SDL_Renderer* renderer = SDL_GetRenderer(window->window());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xFFC03C78u);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    for (auto _ : state) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_BareFullScreenPictureInWindow)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_LehngaDrawnFrameInWindowWhileTheModelMoves(benchmark::State& state) {
    auto& window = Window();
    if (!window) return state.SkipWithError("no display for a window");
    if (!Canvas()) return state.SkipWithError("the lehnga look could not be drawn");
    engine::GameObject* model = engine::FindByPath("CharactorMover");
    if (!model) return state.SkipWithError("no model in the lehnga look");
    window->Present();
    float step = 2.0f;
    for (auto _ : state) {
        model->transform.localPosition.x += step;
        step = -step;
        window->Step(1.0 / 60.0);
        window->Present();
    }
}
BENCHMARK(BM_LehngaDrawnFrameInWindowWhileTheModelMoves)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
#else
int main() { return 0; }
#endif
