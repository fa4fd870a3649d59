// A recoloured picture's first draw against the same picture's first draw as drawn: the
// lehnga dress at the size the model shows it on a 1080 x 1920 screen, and the palette's
// five coloured icons at a strip button's size (what opening the palette draws). Goal: the
// palette under one frame, 16 ms. Each iteration starts from an empty cache, so that every
// picture is read, recoloured and rasterised afresh.
#ifdef DRESSUP_HAS_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "app/asset_folder.h"
#include "app/sdl/sprite_cache.h"

namespace {

constexpr std::array<const char*, 5> kColours = {"c2185b", "3f51b5", "2e7d32", "f57c00", "6a1b9a"};

struct Renderer {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
};

Renderer& Shared() {
    static Renderer r;
    return r;
}

void FirstDraws(benchmark::State& state, const std::vector<std::string>& names, int w, int h) {
    SDL_Renderer* renderer = Shared().renderer;
    if (!renderer) return state.SkipWithError("no renderer");
    for (auto _ : state) {
        app::SpriteCache cache(renderer, app::AssetFolder());
        for (const std::string& name : names) benchmark::DoNotOptimize(cache.Get(name, w, h).texture);
    }
}

void BM_DressFirstDrawAsDrawn(benchmark::State& state) { FirstDraws(state, {"lehnga/dress_03"}, 520, 1000); }
BENCHMARK(BM_DressFirstDrawAsDrawn)->Unit(benchmark::kMillisecond);

void BM_DressFirstDrawRecoloured(benchmark::State& state) { FirstDraws(state, {"lehnga/dress_03~c2185b"}, 520, 1000); }
BENCHMARK(BM_DressFirstDrawRecoloured)->Unit(benchmark::kMillisecond);

std::vector<std::string> PaletteIcons(bool coloured) {
    std::vector<std::string> names;
    for (const char* colour : kColours) names.push_back(std::string("lehnga/dress_03_icon") + (coloured ? std::string("~") + colour : ""));
    return names;
}

// The baseline: the same icon drawn five times as drawn (each a fresh cache's first draw).
void BM_PaletteIconsAsDrawn(benchmark::State& state) {
    SDL_Renderer* renderer = Shared().renderer;
    if (!renderer) return state.SkipWithError("no renderer");
    for (auto _ : state)
        for (int i = 0; i < 5; ++i) {
            app::SpriteCache cache(renderer, app::AssetFolder());
            benchmark::DoNotOptimize(cache.Get("lehnga/dress_03_icon", 150, 150).texture);
        }
}
BENCHMARK(BM_PaletteIconsAsDrawn)->Unit(benchmark::kMillisecond);

void BM_PaletteIconsRecoloured(benchmark::State& state) { FirstDraws(state, PaletteIcons(true), 150, 150); }
BENCHMARK(BM_PaletteIconsRecoloured)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
#else
int main() { return 0; }
#endif
