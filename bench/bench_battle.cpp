// One whole battle of the casual look as a player plays it, headless and scripted: the look
// scene loaded and started, the opponent search, the studio opened, a dress, a hair style,
// bangles and a necklace put on, the battle with its judging and coin payment, then the way
// back to the main menu behind an interstitial and the loading bar (about 40 seconds of game
// time). The process start is left out. Goal: under 50 ms.
//
// `x_idle` is its ratio to as many frames of an empty scene, measured in the same run.
// Saves go to a new folder under DRESSUP_BENCH_DIR, or under the system's temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/build_list.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless.h"
#include "platform/files/log.h"
#include "platform/headless/script.h"
#include "platform/engine/time.h"

namespace {

constexpr const char* kBattle =
    "wait 4.5\n"
    "tap LetsStartBtn\n"
    "wait 2.2\n"
    "tap dressScroller/Item5\n"
    "wait 0.4\n"
    "tap CatagoryImage1\n"
    "wait 0.4\n"
    "tap hairScrolleer/Item1\n"
    "wait 0.4\n"
    "tap MakeUpBtn\n"
    "wait 0.4\n"
    "tap BangelsScroller/Item1\n"
    "wait 0.4\n"
    "tap CatagoryImage7\n"
    "wait 0.4\n"
    "tap necklaceScroller/Item1\n"
    "wait 0.4\n"
    "tap Submit\n"
    "wait 23.5\n"
    "tap Play(MainMenu)\n"
    "wait 10\n";

void UseBenchFolder() {
    const char* base = std::getenv("DRESSUP_BENCH_DIR");
    const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                     "dressup-bench-battle";
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    NVO_SaveLoad::ResetFilePath();
}

// A fresh run of the program, up to the point where it would open its first scene.
void StartRun() {
    engine::Engine::Get().Reset();
    engine::Time::Reset();
    engine::Random::InitState(1);
    SaveData::Instance().ResetToCreationValues();
    GameManager::Instance().ResetToCreationValues();
}

double IdleSeconds(long frames) {
    engine::Engine::Get().Reset();
    engine::Engine::Get().SetBuildList({{"Empty", [](engine::Scene&) {}}});
    engine::Engine::Get().LoadSceneNow("Empty");
    engine::HeadlessHost host;
    const auto start = std::chrono::steady_clock::now();
    host.RunFrames(frames);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WholeBattle(benchmark::State& state) {
    engine::Log::SetEcho(false);
    UseBenchFolder();
    content::InstallGameServices();
    const engine::ParsedScript script = engine::ParseScript(kBattle);
    engine::HeadlessHost host;
    double total = 0.0;
    long frames = 0;
    bool backInMenu = true;
    for (auto _ : state) {
        state.PauseTiming();
        StartRun();
        engine::Engine::Get().SetBuildList(content::BuildList());
        engine::Log::Clear();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Get().LoadSceneNow("CasualLook");
        const engine::ScriptResult result = engine::RunScript(script, host);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!result.ok) {
            state.SkipWithError(("script line " + std::to_string(result.line) + ": " + result.error).c_str());
            break;
        }
        frames = engine::Time::frameCount;
        backInMenu = backInMenu && engine::SceneManager::GetActiveScene().name() == "MainMenu";
        state.ResumeTiming();
    }
    if (state.iterations() == 0) return;
    const double perRun = total / static_cast<double>(state.iterations());
    state.counters["game_seconds"] = static_cast<double>(frames) / 60.0;
    state.counters["back_in_menu"] = backInMenu ? 1 : 0;
    state.counters["x_idle"] = perRun / IdleSeconds(frames);
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
