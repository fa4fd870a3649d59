// Cost of the lehnga look scene, as the game ships it: its start (the scene built, the
// catalogue of 17 categories read, lock lists reconciled, icons set, progress saved; goal:
// under 5 ms) and one frame of the studio while the model slides between its stands (goal:
// under 20 microseconds). Each is also given as `x_empty`, its ratio to a frame of an empty
// scene measured in the same run.
//
// The save goes to a new folder under DRESSUP_BENCH_DIR, or under the system's temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/game_scenes.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless.h"
#include "platform/files/log.h"
#include "studio/indian_lehnga_look.h"

namespace {

constexpr const char* kLehngaScene = "IndianLehngaLook";
constexpr double kFrame = 1.0 / 60.0;

void UseBenchFolder() {
    const char* base = std::getenv("DRESSUP_BENCH_DIR");
    const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                     "dressup-bench-look";
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    NVO_SaveLoad::ResetFilePath();
}

// The game's scenes with an empty one added for the baseline.
void Prepare() {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
    UseBenchFolder();
    SaveData::Instance().ResetToCreationValues();
    GameManager::Instance().ResetToCreationValues();
    auto list = content::GameScenes();
    list.push_back({"Empty", [](engine::Scene&) {}});
    engine::Engine::Get().SetBuildList(std::move(list));
}

// Seconds of one frame of an empty scene.
double EmptyFrameSeconds() {
    engine::Engine::Get().LoadSceneNow("Empty");
    engine::RunFrames(10);
    constexpr int kFrames = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine::Engine::Get().Step(kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

IndianLehngaLook* FindLook() {
    for (const auto& root : engine::SceneManager::GetActiveScene().roots())
        if (auto* look = root->GetComponentInChildren<IndianLehngaLook>(true)) return look;
    return nullptr;
}

void BM_LehngaSceneStart(benchmark::State& state) {
    Prepare();
    const double baseline = EmptyFrameSeconds();
    // The run's save was read by an earlier scene; each start reads the catalogue and saves.
    GameManager::Instance().Initialized = true;
    std::size_t items = 0;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Get().LoadSceneNow(kLehngaScene);
        engine::Engine::Get().Step(kFrame);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (IndianLehngaLook* look = FindLook()) {
            items = 0;
            for (const ItemButtons& list : look->itemLists) items += list.size();
        }
        engine::Engine::Get().LoadSceneNow("Empty");
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["x_empty"] = total / static_cast<double>(state.iterations()) / baseline;
}
BENCHMARK(BM_LehngaSceneStart)->Unit(benchmark::kMillisecond);

void BM_LehngaFrameWhileModelMoves(benchmark::State& state) {
    Prepare();
    const double baseline = EmptyFrameSeconds();
    GameManager::Instance().Initialized = true;
    engine::Engine::Get().LoadSceneNow(kLehngaScene);
    // Past the search and the start button: the studio is open.
    engine::RunFor(5.0);
    IndianLehngaLook* look = FindLook();
    if (!look) {
        state.SkipWithError("no lehnga look in its scene");
        return;
    }
    look->LetsGo();
    engine::RunFor(3.0);
    // A slide long enough to last the whole measurement.
    look->CharactorMover->Move(glm::vec3(-50.0f, -550.0f, -1000.0f), 1.0e6f, true, false);
    engine::RunFrames(2);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) engine::Engine::Get().Step(kFrame);
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(state.iterations());
    state.counters["x_empty"] = perFrame / baseline;
}
BENCHMARK(BM_LehngaFrameWhileModelMoves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
