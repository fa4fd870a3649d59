// One drawn frame of the lehnga look at the full 1080 x 1920 canvas, offscreen (SDL's
// software renderer): the studio shown after the opponent search, every picture already
// drawn once. Goal: under 4 ms. The game frame alone and the two together are shown beside it.
#ifdef DRESSUP_HAS_SDL
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/asset_folder.h"
#include "app/game_runner.h"
#include "app/sdl/offscreen_canvas.h"
#include "lehnga_studio.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/script.h"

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

}  // namespace

BENCHMARK_MAIN();
#else
int main() { return 0; }
#endif
