// Cold start and memory of the game in its window, against two bare SDL2 programs built by
// this suite (baseline/bare_sdl.cpp: SDL2 alone, and with SDL_image, SDL_ttf and SDL_mixer),
// each a fresh process, side by side in one run:
//   start_ratio_libs / start_ratio_bare: from starting the process to its first frame shown
//     (the game's main menu), over the bare programs' (goals: at most 0.9 and 1.6);
//   extra_MB: resident memory in the lehnga look, above the bare program with the same
//     libraries after its frame (goal: at most 30 MB).
// The processes run in a window on the display there is (tools/bench.sh starts Xvfb when
// there is none); `window` is 1 when they did.
#ifdef DRESSUP_HAS_SDL
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sdl/font_locator.h"
#include "child_process.h"

namespace {

struct Measure {
    double startMs = -1;
    double memoryMb = 0;
};

std::string Typeface() {
    app::FontFiles fonts;
    std::string error;
    return app::LocateFonts(fonts, error) ? fonts.regular : std::string();
}

// A bare program: its "ready" line, then its memory line.
Measure Bare(const char* program) {
    bench::ChildProcess child({program, Typeface()});
    Measure m;
    m.startMs = child.WaitFor("ready", 30.0) * 1000.0;
    std::string line;
    long rss = 0, own = 0;
    if (child.WaitFor("memory", 30.0, &line) >= 0 && std::sscanf(line.c_str(), "memory %ld %ld", &rss, &own) == 2)
        m.memoryMb = static_cast<double>(rss) / 1024.0;
    child.Wait();
    return m;
}

// The game, from its start to its first frame shown; in the lehnga look, its memory once it
// has shown a second of frames there.
Measure Game(const std::string& scene) {
    const auto data = std::filesystem::temp_directory_path() / "dressup-bench-start";
    std::filesystem::remove_all(data);
    std::vector<std::string> args = {DRESSUP_BINARY, "--data-dir", data.string(), "--seed", "1"};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    bench::ChildProcess child(args, {"DRESSUP_TRACE_PRESENT=1"});
    Measure m;
    const double first = child.WaitFor("present", 30.0);
    m.startMs = first * 1000.0;
    if (first >= 0 && !scene.empty()) {
        child.SleepUntil(first + 3.0);
        m.memoryMb = child.ResidentMb();
    }
    return m;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_StartAndMemoryAgainstBareSdl(benchmark::State& state) {
    std::vector<double> bare, libs, game, libsMemory, gameMemory;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            const Measure b = Bare(BARE_SDL_BINARY), l = Bare(BARE_SDL_LIBS_BINARY), g = Game("");
            const Measure look = Game("IndianLehngaLook");
            if (b.startMs <= 0 || l.startMs <= 0 || g.startMs <= 0 || look.startMs <= 0)
                return state.SkipWithError("a process did not start");
            bare.push_back(b.startMs);
            libs.push_back(l.startMs);
            game.push_back(g.startMs);
            libsMemory.push_back(l.memoryMb);
            gameMemory.push_back(look.memoryMb);
        }
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    state.counters["window"] = (!driver || std::string(driver) == "x11") && display && *display ? 1 : 0;
    state.counters["bare_start_ms"] = Median(bare);
    state.counters["bare_libs_start_ms"] = Median(libs);
    state.counters["game_start_ms"] = Median(game);
    state.counters["start_ratio_bare"] = Median(game) / Median(bare);
    state.counters["start_ratio_libs"] = Median(game) / Median(libs);
    state.counters["bare_libs_MB"] = Median(libsMemory);
    state.counters["game_MB"] = Median(gameMemory);
    state.counters["extra_MB"] = Median(gameMemory) - Median(libsMemory);
}
BENCHMARK(BM_StartAndMemoryAgainstBareSdl)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
#else
int main() { return 0; }
#endif
