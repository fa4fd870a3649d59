// The cost of one frame with 500 running tweens of mixed kinds and curves, against the same
// frame without tweens (the baseline, measured in the same run).
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless.h"
#include "platform/files/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace {
using namespace engine;

// Also the number of elements built, with or without tweens, so that the two frame benchmarks
// differ only in the tweens.
constexpr int kTweens = 500;

// StartTween picks from these with `i % 8`, so that divisor must change with the number of
// entries.
const TweenCurve kCurves[] = {TweenCurve::linear,       TweenCurve::spring,        TweenCurve::easeOutBack,
                              TweenCurve::easeInBack,   TweenCurve::easeInBounce,  TweenCurve::easeOutBounce,
                              TweenCurve::easeOutElastic, TweenCurve::easeInElastic};

// Panels of elements two levels under a canvas, as a user interface has them.
std::vector<GameObject*> BuildElements(Scene& s, int count) {
    std::vector<GameObject*> out;
    auto& canvas = s.CreateObject("Canvas");
    GameObject* panel = nullptr;
    for (int i = 0; i < count; ++i) {
        // A new panel every 25 elements; i = 0 makes the first, so `panel` is set before its first
        // use. 500 elements give Panel0 to Panel19, and Element26 goes under Panel1.
        if (i % 25 == 0) panel = &canvas.AddChild("Panel" + std::to_string(i / 25));
        out.push_back(&panel->AddChild("Element" + std::to_string(i)));
    }
    return out;
}

void StartTween(GameObject& o, int i) {
    // The index alone decides the mix, so every run has the same load. For i = 7: 0.57 s, not
    // local, easeInElastic, and RotateTo below, as 7 % 3 is 1. Times run from 0.5 to 0.99 s, which
    // spreads the ends of the tweens over different frames.
    const TweenArgs args = TweenArgs::Hash("x", 2.0f, "y", 1.5f, "time", 0.5f + 0.01f * static_cast<float>(i % 50), "islocal",
                                           i % 2 == 0, "easetype", kCurves[i % 8], "looptype", "pingPong");
    switch (i % 3) {
        case 0: Tween::MoveTo(o, args); break;
        case 1: Tween::RotateTo(o, args); break;
        default: Tween::ScaleTo(o, args); break;
    }
}

void Prepare(bool withTweens) {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Engine::Get().SetBuildList({{"Bench", [withTweens](Scene& s) {
                                     auto elements = BuildElements(s, kTweens);
                                     if (withTweens)
                                         for (int i = 0; i < kTweens; ++i) StartTween(*elements[static_cast<std::size_t>(i)], i);
                                 }}});
    Engine::Get().LoadSceneNow("Bench");
    // Two frames pass here, before the caller's timed loop starts.
    RunFrames(2);
}

void BM_FrameBaselineNoTweens(benchmark::State& state) {
    Prepare(false);
    for (auto _ : state) Engine::Get().Step(1.0 / 60);
}
BENCHMARK(BM_FrameBaselineNoTweens)->Unit(benchmark::kMicrosecond);

void BM_FrameWith500Tweens(benchmark::State& state) {
    Prepare(true);
    for (auto _ : state) Engine::Get().Step(1.0 / 60);
    // Read after the loop: a count under 500 would mean that some timed frames carried less than
    // the full load.
    state.counters["tweens"] = static_cast<double>(Tween::runningCount());
}
BENCHMARK(BM_FrameWith500Tweens)->Unit(benchmark::kMicrosecond);

// The tween stage alone.
void BM_TweenStage500(benchmark::State& state) {
    Prepare(true);
    for (auto _ : state) TweenSystem::Get().Tick();
}
BENCHMARK(BM_TweenStage500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
