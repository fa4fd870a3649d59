// The engine's construction, reset and the guard every callback runs under.
#include "platform/engine/engine.h"

#include <cstdlib>
#include <cxxabi.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine_impl.h"
#include "platform/engine/game_object.h"
#include "platform/files/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    std::free(raw);
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

Engine& Engine::Get() {
    static Engine instance;
    return instance;
}

Engine::Engine() : impl_(std::make_unique<Impl>()) { impl_->FreshScenes(); }

void Engine::Impl::FreshScenes() {
    survivors = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    survivors->live_ = true;
    active = std::make_unique<Scene>("", -1);
    active->live_ = true;
}

Engine::~Engine() {
    // The process is ending: no more hooks are called (the game's records may be gone
    // already), but the frames of routines still waiting are freed with their scenes.
    for (auto& e : impl_->routines)
        if (e->root && !e->running) e->root.destroy();
    impl_->routines.clear();
    impl_->active.reset();
    impl_->survivors.reset();
}

void Engine::Reset() {
    Impl& m = *impl_;
    m.Unload(m.active);
    m.Unload(m.survivors);
    for (auto& e : m.routines)
        if (e->root) e->root.destroy();
    m.routines.clear();
    m.invokes.clear();
    m.updates.clear();
    m.pendingStarts.clear();
    m.systems.clear();
    m.gates.clear();
    m.doomedObjects.clear();
    m.doomedComponents.clear();
    m.pendingLoad = -1;
    m.async.reset();
    filesReady_ = nullptr;
    waitingFor_ = -1;
    m.FreshScenes();
    MainThread::Clear();
    Time::Reset();
}

namespace {
// Runs `action`; the failure's description is made only when something fails, as Guard
// wraps every Update of every component.
template <class Describe>
void guarded(const std::function<void()>& action, const Describe& failure) {
    try {
        action();
    } catch (const std::exception& ex) {
        Log::Error(failure() + ": " + ex.what());
    } catch (...) {
        Log::Error(failure() + ": unknown error");
    }
}
}  // namespace

void Engine::Guard(const Behaviour* who, std::string_view what, const std::function<void()>& action) {
    guarded(action, [&] {
        return std::string(what) + " failed in " + (who ? who->TypeName() + " on " + who->gameObject().path() : "engine");
    });
}

void Engine::Guard(std::string_view where, const std::function<void()>& action) {
    guarded(action, [&] { return std::string(where) + " failed"; });
}

void Engine::AddSystem(FrameSystem* system) { impl_->systems.push_back(system); }
void Engine::RemoveSystem(FrameSystem* system) { std::erase(impl_->systems, system); }
void Engine::AddGate(FrameGate* gate) { impl_->gates.push_back(gate); }
void Engine::RemoveGate(FrameGate* gate) { std::erase(impl_->gates, gate); }

std::string Engine::Cover() const {
    for (const FrameGate* gate : impl_->gates)
        if (std::string name = gate->CoverName(); !name.empty()) return name;
    return {};
}

}  // namespace engine
