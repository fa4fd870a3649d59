// What the game costs in its window while it shows something still or something moving,
// against a bare SDL2 loop (baseline/bare_loop.cpp) that redraws one full-screen picture at
// 60 frames a second, side by side in one run, each a fresh process:
//   cpu_percent: CPU time (all threads) per second of wall time over 10 s, in % of a core:
//     MainMenu (after its entrance, the pulse at rest), Look (the lehnga studio sitting
//     still), OtherLooks (the worst of the other three studios sitting still) and Moving (the model sliding between its views, a tap a second); goal for the
//     still ones: at most 0.5 %;
//   frame_ratio (Moving): CPU a drawn frame over the bare loop's CPU a frame (goal: at most 1.3);
//   Pulse: the main menu in its first seconds, its button pulsing (drawn at the ambient rate);
//     frame_ratio, goal: at most 0.5;
//   anonymous_MB: the game's anonymous memory at the end of the measure; in Moving also
//     anonymous_ratio, over the still look's (goal: at most 1.2);
//   frames_per_second: frames shown; never above the display's rate (`display_hz`; 60 when
//     the display does not say).
// The processes run in a window on the display there is (tools/bench.sh starts Xvfb when
// there is none).
#ifdef DRESSUP_HAS_SDL
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

constexpr double kMeasureSeconds = 10.0;
// Long enough for the entrance animations and for the pulse to rest.
constexpr double kSettleSeconds = 12.0;

struct Figures {
    double cpuPercent = 0;
    double framesPerSecond = 0;
    double cpuPerFrameMs = 0;
    double anonymousMb = 0;
};

double DisplayHz() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 0;
    SDL_DisplayMode mode{};
    const double hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return hz;
}

Figures BareLoop() {
    bench::ChildProcess child({BARE_LOOP_BINARY, std::to_string(kMeasureSeconds)});
    std::string line;
    Figures f;
    long frames = 0;
    double cpu = 0;
    if (child.WaitFor("frames", kMeasureSeconds + 30.0, &line) >= 0 &&
        std::sscanf(line.c_str(), "frames %ld cpu %lf", &frames, &cpu) == 2 && frames > 0) {
        f.cpuPercent = cpu / kMeasureSeconds * 100.0;
        f.framesPerSecond = static_cast<double>(frames) / kMeasureSeconds;
        f.cpuPerFrameMs = cpu / static_cast<double>(frames) * 1000.0;
    }
    child.Wait();
    return f;
}

// The game in its window, measured over 10 s once `settle` seconds have passed since its first
// frame; a script plays when one is given.
Figures Game(const std::string& scene, const std::string& script, double settle,
             double measure = kMeasureSeconds) {
    const auto folder = std::filesystem::temp_directory_path() / "dressup-bench-idle";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = {DRESSUP_BINARY, "--data-dir", (folder / "data").string(), "--seed", "1"};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    if (!script.empty()) {
        std::ofstream((folder / "s.txt").string()) << script;
        args.insert(args.end(), {"--script", (folder / "s.txt").string()});
    }
    bench::ChildProcess child(args, {"DRESSUP_TRACE_PRESENT=1"});
    Figures f;
    const double first = child.WaitFor("present", 30.0);
    if (first < 0) return f;
    const double from = first + settle;
    child.SleepUntil(from);
    const double cpu0 = child.CpuSeconds();
    child.SleepUntil(from + measure);
    const double cpu = child.CpuSeconds() - cpu0;
    const int frames = child.Count("present", from, from + measure);
    f.anonymousMb = child.AnonymousMb();
    f.cpuPercent = cpu / measure * 100.0;
    f.framesPerSecond = frames / measure;
    f.cpuPerFrameMs = frames > 0 ? cpu / frames * 1000.0 : 0.0;
    return f;
}

// Into the lehnga studio, then a tap on another category every second: the model slides to
// each category's view.
std::string MovingScript() {
    std::string s = "wait 9\ntap LetsStartBtn\nwait 3\n";
    for (int i = 0; i < 25; ++i) s += "tap CatagoryImage" + std::to_string(i % 2) + "\nwait 1\n";
    return s;
}

void Report(benchmark::State& state, const Figures& f, const Figures& bare) {
    state.counters["cpu_percent"] = f.cpuPercent;
    state.counters["frames_per_second"] = f.framesPerSecond;
    state.counters["cpu_per_frame_ms"] = f.cpuPerFrameMs;
    state.counters["bare_cpu_percent"] = bare.cpuPercent;
    state.counters["bare_cpu_per_frame_ms"] = bare.cpuPerFrameMs;
    state.counters["frame_ratio"] = bare.cpuPerFrameMs > 0 ? f.cpuPerFrameMs / bare.cpuPerFrameMs : 0.0;
    state.counters["display_hz"] = DisplayHz();
    state.counters["anonymous_MB"] = f.anonymousMb;
}

Figures& Bare() {
    static Figures bare = BareLoop();
    return bare;
}

void BM_WindowCpu_MainMenu(benchmark::State& state) {
    Figures f;
    for (auto _ : state) f = Game("", "", kSettleSeconds);
    Report(state, f, Bare());
}
BENCHMARK(BM_WindowCpu_MainMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main menu from its entrance's end until the pulse rests (10 s after the start).
void BM_WindowCpu_Pulse(benchmark::State& state) {
    Figures f;
    for (auto _ : state) f = Game("", "", 3.0, 6.0);
    Report(state, f, Bare());
}
BENCHMARK(BM_WindowCpu_Pulse)->Iterations(1)->Unit(benchmark::kMillisecond);

Figures& StillLook() {
    static Figures still = Game("IndianLehngaLook", "", kSettleSeconds);
    return still;
}

void BM_WindowCpu_Look(benchmark::State& state) {
    Figures f;
    for (auto _ : state) f = StillLook();
    Report(state, f, Bare());
}
BENCHMARK(BM_WindowCpu_Look)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowCpu_OtherLooks(benchmark::State& state) {
    Figures worst;
    for (auto _ : state)
        for (const char* scene : {"CasualLook", "IndianSahreeLook", "MordranLook"})
            if (const Figures f = Game(scene, "", kSettleSeconds); f.cpuPercent >= worst.cpuPercent) worst = f;
    Report(state, worst, Bare());
}
BENCHMARK(BM_WindowCpu_OtherLooks)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowCpu_Moving(benchmark::State& state) {
    Figures f;
    // Measured from the first tap on.
    for (auto _ : state) f = Game("IndianLehngaLook", MovingScript(), 12.5);
    Report(state, f, Bare());
    state.counters["anonymous_ratio"] = StillLook().anonymousMb > 0 ? f.anonymousMb / StillLook().anonymousMb : 0.0;
}
BENCHMARK(BM_WindowCpu_Moving)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
#else
int main() { return 0; }
#endif
