// The cost of one frame of the engine, and of a scripted headless run.
#include <benchmark/benchmark.h>

#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless.h"
#include "platform/widgets/image.h"
#include "platform/files/log.h"
#include "platform/headless/script.h"
#include "platform/widgets/text.h"
#include "platform/engine/time.h"

namespace {
using namespace engine;

class Ticker : public Behaviour {
public:
    int ticks = 0;
    Routine Loop() {
        for (;;) {
            co_await Wait(0.05);
            ++ticks;
        }
    }
};

// A component with per-frame work, as a timer or a coin counter has.
class Counter : public Behaviour {
public:
    float elapsed = 0.0f;

protected:
    void Update() override { elapsed += Time::deltaTime; }
};

// A menu-like scene: rows of panels with images and labels, some of them buttons, and a
// number of components running routines.
void BuildScene(Scene& s, int objects, int buttons, int routines) {
    auto& canvas = s.CreateObject("Canvas");
    GameObject* row = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % 20 == 0) row = &canvas.AddChild("Row" + std::to_string(i / 20));
        auto& o = row->AddChild("Cell" + std::to_string(i));
        o.transform.localPosition = {static_cast<float>(i % 20) * 50.0f - 500.0f, 0, 0};
        if (i % 3 == 0) o.AddComponent<Text>().text = "label";
        else o.AddComponent<Image>().size = {40, 40};
        if (i < buttons) o.AddComponent<Button>().onClick.AddListener([] {});
        if (i % 10 == 5) o.AddComponent<Counter>();
        if (i < routines) {
            auto& t = o.AddComponent<Ticker>();
            t.StartRoutine(t.Loop());
        }
    }
}

void Prepare(int objects, int buttons, int routines) {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Engine::Get().SetBuildList({{"Bench", [=](Scene& s) { BuildScene(s, objects, buttons, routines); }}});
    Engine::Get().LoadSceneNow("Bench");
    RunFrames(2);
}

// The baseline: a frame of a scene with nothing in it.
void BM_FrameEmptyScene(benchmark::State& state) {
    Prepare(0, 0, 0);
    for (auto _ : state) Engine::Get().Step(1.0 / 60);
}
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);

void BM_FrameMenuScene(benchmark::State& state) {
    Prepare(2000, 200, 50);
    for (auto _ : state) Engine::Get().Step(1.0 / 60);
    state.counters["objects"] = 2000;
}
BENCHMARK(BM_FrameMenuScene)->Unit(benchmark::kMicrosecond);

// Growth of a frame with the number of objects (a tenth of them buttons, a tenth with
// per-frame work, 50 routines).
void BM_FrameGrowth(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Prepare(n, n / 10, 50);
    for (auto _ : state) Engine::Get().Step(1.0 / 60);
    state.SetComplexityN(n);
}
BENCHMARK(BM_FrameGrowth)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// Twenty seconds of game time at 60 frames a second, driven by a script.
void BM_ScriptedRun20s(benchmark::State& state) {
    const auto script = ParseScript("wait 5\nclick 0 0\nwait 5\nframes 300\nwait 5\n");
    for (auto _ : state) {
        state.PauseTiming();
        Prepare(300, 30, 20);
        HeadlessHost host(60);
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunScript(script, host).ok);
    }
}
BENCHMARK(BM_ScriptedRun20s)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
