// The frame loop: one frame runs its steps in this order, each callback under a guard.
#include <algorithm>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_impl.h"
#include "platform/engine/game_object.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"
#include "platform/files/log.h"

namespace engine {

namespace {
// A Start may add components that want their own Start before their first Update; so many
// rounds of such chains run in the frame, later ones wait for the next.
constexpr int kStartPasses = 4;
// An asynchronous load takes this many frames to reach 0.9, rising the same step each.
constexpr int kLoadingFrames = 4;
constexpr double kLoadingStep = 0.225;

void AdvanceClocks(double realSeconds) {
    Time::unscaledDeltaTime = static_cast<float>(realSeconds);
    Time::deltaTime = static_cast<float>(realSeconds * Time::timeScale);
    Time::time += realSeconds * Time::timeScale;
    Time::unscaledTime += realSeconds;
    Time::realtimeSinceStartup += realSeconds;
    ++Time::frameCount;
}
}  // namespace

void Engine::Step(double realSeconds) {
    for (FrameGate* gate : std::vector<FrameGate*>(impl_->gates)) {
        if (gate->HoldsFrame(realSeconds)) {
            Time::realtimeSinceStartup += realSeconds;
            return;
        }
    }
    RunFrame(realSeconds);
}

void Engine::RunFrame(double realSeconds) {
    Impl& m = *impl_;
    m.worked = !m.pendingStarts.empty() || m.pendingLoad >= 0 || (m.async && !m.async->isDone) ||
               !m.doomedObjects.empty() || !m.doomedComponents.empty();
    AdvanceClocks(realSeconds);
    m.RunPendingStarts();
    m.RunUpdates();
    m.ResumeDueRoutines();
    m.RunDueInvokes();
    m.TickSystems();
    if (MainThread::Drain() > 0) m.worked = true;
    m.AdvanceAsyncLoad();
    // End of frame.
    if (!m.doomedObjects.empty() || !m.doomedComponents.empty() || m.pendingLoad >= 0) m.worked = true;
    m.FlushDestroys();
    LoadRequestedScene();
}

bool Engine::lastFrameWorked() const { return impl_->worked; }

void Engine::Impl::RunPendingStarts() {
    for (int pass = 0; pass < kStartPasses && !pendingStarts.empty(); ++pass) {
        auto starts = std::move(pendingStarts);
        pendingStarts.clear();
        for (auto& ref : starts) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->startQueued_ = false;
            if (!b->live_ || b->started_) continue;
            b->started_ = true;
            Guard(b, "Start", [b] { b->Start(); });
        }
    }
}

// Components enabled during the walk wait for the next frame; those disabled leave a hole
// that is closed after it.
void Engine::Impl::RunUpdates() {
    const std::size_t count = updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = updates[i];
        if (!b || !b->live_ || !b->started_) continue;
        if (b->UpdatePace() == Behaviour::Pace::Moves) worked = true;
        Guard(b, "Update", [b] { b->Update(); });
    }
    if (updatesDirty) {
        std::erase(updates, nullptr);
        for (std::size_t i = 0; i < updates.size(); ++i) updates[i]->updateSlot_ = static_cast<int>(i);
        updatesDirty = false;
    }
}

// In start order; routines started during the walk run up to their first wait at once and
// are looked at again next frame.
void Engine::Impl::ResumeDueRoutines() {
    inRoutineStage = true;
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineEntry& e = *routines[i];
        if (Due(e)) {
            worked = true;
            Resume(e);
        }
    }
    inRoutineStage = false;
    SweepRoutines();
}

void Engine::Impl::RunDueInvokes() {
    const std::size_t count = invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::Invocation& inv = invokes[i];
        if (inv.cancelled || Time::frameCount <= inv.armedFrame || Time::time + Time::kEpsilon < inv.target) continue;
        inv.cancelled = true;
        worked = true;
        auto action = std::move(inv.action);
        Behaviour* owner = inv.owner;
        Guard(owner, "Invoke", action);
    }
    std::erase_if(invokes, [](const detail::Invocation& inv) { return inv.cancelled; });
}

void Engine::Impl::TickSystems() {
    for (FrameSystem* s : std::vector<FrameSystem*>(systems)) {
        if (s->SecondsToWork() <= Time::unscaledDeltaTime + Time::kEpsilon) worked = true;
        Guard("frame system", [s] { s->Tick(); });
    }
}

void Engine::Impl::AdvanceAsyncLoad() {
    if (!async || async->isDone) return;
    if (async->steps < kLoadingFrames) {
        async->progress = static_cast<float>(++async->steps * kLoadingStep);
    } else if (async->allowSceneActivation && pendingLoad < 0) {
        pendingLoad = async->sceneIndex;
    }
}

void Engine::LoadRequestedScene() {
    Impl& m = *impl_;
    if (m.pendingLoad < 0) return;
    const int index = m.pendingLoad;
    if (filesReady_ && index < static_cast<int>(buildList_.size())) {
        const std::string& name = buildList_[static_cast<std::size_t>(index)].name;
        if (!filesReady_(name)) {
            if (waitingFor_ != index) Log::Info("Scene '" + name + "' waits for its files");
            waitingFor_ = index;
            return;
        }
    }
    waitingFor_ = -1;
    m.pendingLoad = -1;
    auto op = m.async;
    LoadSceneNow(index);
    if (op && op->sceneIndex == index) {
        op->progress = 1.0f;
        op->isDone = true;
        if (m.async == op) m.async.reset();
    }
}

}  // namespace engine
