#pragma once
// The engine's private state, shared by its source files (frame loop, lifecycle, routines,
// scenes). Nothing outside src/platform/engine/engine*.cpp includes this.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

namespace engine {

namespace detail {

// A delayed call: due in the first frame after the one that armed it whose scaled clock has
// reached `target`.
struct Invocation {
    Behaviour* owner;
    double target;
    int armedFrame;
    std::function<void()> action;
    bool cancelled = false;
};

template <class F>
void WalkObjects(GameObject& o, const F& f) {
    f(o);
    for (int i = 0; i < o.childCount(); ++i) WalkObjects(*o.GetChild(i), f);
}

}  // namespace detail

struct Engine::Impl {
    std::vector<Behaviour*> updates;
    bool updatesDirty = false;
    std::vector<Ref<Behaviour>> pendingStarts;
    std::vector<std::unique_ptr<detail::RoutineEntry>> routines;
    std::vector<detail::Invocation> invokes;
    std::vector<FrameSystem*> systems;
    std::vector<FrameGate*> gates;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Behaviour>> doomedComponents;
    int pendingLoad = -1;
    std::shared_ptr<AsyncOperation> async;
    RoutineId nextRoutine = 0;
    bool inRoutineStage = false;
    // Whether the frame running (or last run) did more than call Updates that follow.
    bool worked = false;
    // Scenes last, so that they go first when the engine ends, while the lists above still
    // exist for the components' last calls.
    std::unique_ptr<Scene> survivors;
    std::unique_ptr<Scene> active;

    // The steps of a frame, in their order (engine_frame.cpp).
    void RunPendingStarts();
    void RunUpdates();
    void ResumeDueRoutines();
    void RunDueInvokes();
    void TickSystems();
    void AdvanceAsyncLoad();
    void FlushDestroys();

    // Lifecycle (engine_lifecycle.cpp).
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void Apply(Behaviour& c, bool objectActive);
    void Disable(Behaviour& b);
    void Finish(Behaviour& b);
    void Retire(const std::vector<GameObject*>& roots);
    void Unload(std::unique_ptr<Scene>& scene);

    // Routines (engine_routines.cpp).
    void StopOwned(const Behaviour& owner);
    bool Due(const detail::RoutineEntry& e) const;
    void Resume(detail::RoutineEntry& e);
    void SweepRoutines();

    void FreshScenes();
};

}  // namespace engine
