// The studio's own tools in the lehnga look (17 categories, the most of the four): the dice,
// an undo, and opening the wardrobe with six saved outfits drawn offscreen at 1080 x 1920.
// Goals: 1 ms for the dice and for an undo, 16 ms for the wardrobe opened and drawn. A game
// frame and a drawn studio frame are the baselines beside them.
#ifdef DRESSUP_HAS_SDL
#include <benchmark/benchmark.h>

#include "app/asset_folder.h"
#include "app/sdl/offscreen_canvas.h"
#include "lehnga_studio.h"
#include "platform/engine/engine.h"
#include "studio/studio_tools.h"

namespace {

struct Setup {
    StudioTools* tools = nullptr;
    std::unique_ptr<app::OffscreenCanvas> canvas;
};

Setup& Shared() {
    static Setup s = [] {
        Setup made;
        if (bench::PrepareLehngaStudio("dressup-bench-studio-tools").empty()) return made;
        engine::GameObject* holder = engine::FindByPath("StudioTools");
        made.tools = holder ? holder->GetComponent<StudioTools>() : nullptr;
        std::string error;
        made.canvas = app::OffscreenCanvas::Create(1080, 1920, app::AssetFolder(), error);
        if (!made.tools || !made.canvas) return Setup{};
        // Six saved outfits, each rolled by the dice; the history full.
        for (int slot = 0; slot < OutfitBook::kSlots; ++slot) {
            made.tools->Randomise();
            made.tools->SaveOutfit(slot);
        }
        for (std::size_t i = 0; i < WearHistory::kMostSteps; ++i) made.tools->Randomise();
        made.canvas->Draw();
        made.tools->OpenWardrobe();
        made.canvas->Draw();
        made.tools->CloseWardrobe();
        return made;
    }();
    return s;
}

void BM_GameFrame(benchmark::State& state) {
    if (!Shared().tools) return state.SkipWithError("no studio");
    for (auto _ : state) engine::Engine::Get().Step(1.0 / 60.0);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_Randomise(benchmark::State& state) {
    auto& s = Shared();
    if (!s.tools) return state.SkipWithError("no studio");
    for (auto _ : state) s.tools->Randomise();
}
BENCHMARK(BM_Randomise)->Unit(benchmark::kMicrosecond);

void BM_Undo(benchmark::State& state) {
    auto& s = Shared();
    if (!s.tools) return state.SkipWithError("no studio");
    for (auto _ : state) {
        s.tools->Undo();
        state.PauseTiming();
        s.tools->Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);

void BM_StudioFrameDrawn(benchmark::State& state) {
    auto& s = Shared();
    if (!s.tools) return state.SkipWithError("no studio");
    for (auto _ : state) s.canvas->Draw();
}
BENCHMARK(BM_StudioFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_WardrobeOpenedAndDrawn(benchmark::State& state) {
    auto& s = Shared();
    if (!s.tools) return state.SkipWithError("no studio");
    for (auto _ : state) {
        s.tools->OpenWardrobe();
        s.canvas->Draw();
        state.PauseTiming();
        s.tools->CloseWardrobe();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WardrobeOpenedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
#else
int main() { return 0; }
#endif
