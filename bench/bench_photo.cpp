// A photo of the model in the lehnga look at 1080 x 1920, in software: drawing the model and
// her backdrop alone, making the PNG, and the two with the durable write. Goal: 30 ms for
// the photo a player takes. The whole screen drawn offscreen is the baseline beside it.
#ifdef DRESSUP_HAS_SDL
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/asset_folder.h"
#include "app/game_runner.h"
#include "app/sdl/offscreen_canvas.h"
#include "app/sdl/photo_camera.h"
#include "lehnga_studio.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/graphic.h"
#include "platform/headless/headless.h"
#include "platform/input/input.h"
#include "platform/files/log.h"
#include "platform/headless/script.h"

namespace {

struct Setup {
    std::unique_ptr<app::PhotoCamera> camera;
    std::unique_ptr<app::OffscreenCanvas> screen;
    engine::PhotoRequest request;
};

Setup Prepare() {
    Setup s;
    const std::string dataDir = bench::PrepareLehngaStudio("dressup-bench-photo");
    if (dataDir.empty()) return s;
    std::string error;
    s.camera = app::PhotoCamera::Create(app::AssetFolder(), error);
    s.screen = app::OffscreenCanvas::Create(1080, 1920, app::AssetFolder(), error);
    if (!s.camera || !s.screen) std::fprintf(stderr, "no camera: %s\n", error.c_str());
    s.request.subjects = {engine::FindByPath("CharactorMover"), engine::FindByPath("BgImage")};
    s.request.path = dataDir + "/photo.png";
    // Every picture drawn once at its size, as after the first photo of a visit.
    if (s.camera) s.camera->Draw(s.request, error);
    if (s.screen) s.screen->Draw();
    return s;
}

Setup& Shared() {
    static Setup s = Prepare();
    return s;
}

void BM_ScreenDrawnOffscreen(benchmark::State& state) {
    auto& s = Shared();
    if (!s.screen) return state.SkipWithError("no canvas");
    for (auto _ : state) s.screen->Draw();
}
BENCHMARK(BM_ScreenDrawnOffscreen)->Unit(benchmark::kMillisecond);

void BM_PhotoDrawn(benchmark::State& state) {
    auto& s = Shared();
    if (!s.camera) return state.SkipWithError("no camera");
    std::string error;
    for (auto _ : state) s.camera->Draw(s.request, error);
}
BENCHMARK(BM_PhotoDrawn)->Unit(benchmark::kMillisecond);

void BM_PhotoEncoded(benchmark::State& state) {
    auto& s = Shared();
    if (!s.camera) return state.SkipWithError("no camera");
    std::string error, png;
    for (auto _ : state) s.camera->Encode(png, error);
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_PhotoEncoded)->Unit(benchmark::kMillisecond);

void BM_PhotoTaken(benchmark::State& state) {
    auto& s = Shared();
    if (!s.camera) return state.SkipWithError("no camera");
    for (auto _ : state)
        if (!s.camera->Take(s.request)) return state.SkipWithError("the photo was not written");
}
BENCHMARK(BM_PhotoTaken)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
#else
int main() { return 0; }
#endif
