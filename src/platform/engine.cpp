/*
 * Runs the game frame by frame: RunFrame moves the clocks, then calls pending Starts, Updates, due
 * routines, delayed calls, frame systems and main-thread work, and ends with destroys and a
 * requested scene load. Components enter and leave through Impl::Apply, which turns a change of
 * activation into Awake, OnEnable and OnDisable. Those hooks run under Guard, so an exception is
 * logged and the frame goes on. The lists hold plain pointers to components, so Forget has to run
 * before a component's memory goes, and list entries are marked during a walk and erased after it.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cxxabi.h>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/time.h"

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc and is ours to free; it is null on failure, when the
    // raw name is used instead. The prefix cut below turns engine::AudioSource into AudioSource.
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    std::free(raw);
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

namespace {
// A delayed call, due at a point of scaled game time. A cancelled one stays in the list until the
// end of the invoke stage, so that indexes hold during the walk.
struct Invocation {
    Behaviour* owner;
    double target;
    int armedFrame;
    std::function<void()> action;
    bool cancelled = false;
};

template <class F>
void walkObjects(GameObject& o, const F& f) {
    // Parents come before children, and the child count is read anew on each turn, so a child that
    // `f` appends is visited too.
    f(o);
    for (int i = 0; i < o.childCount(); ++i) walkObjects(*o.GetChild(i), f);
}
}  // namespace

struct Engine::Impl {
    // An entry is null from the time its component unregisters until RunFrame closes the gaps; a
    // component's updateSlot_ is its index here.
    std::vector<Behaviour*> updates;
    bool updatesDirty = false;
    std::vector<Ref<Behaviour>> pendingStarts;
    // Held by pointer, so that an entry keeps its address when the list grows: the routine's
    // promise and a running Resume both refer to it.
    std::vector<std::unique_ptr<detail::RoutineEntry>> routines;
    std::vector<Invocation> invokes;
    std::vector<FrameSystem*> systems;
    std::vector<FrameGate*> gates;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Behaviour>> doomedComponents;
    // Build index of the scene to load at the end of the frame; -1 means none.
    int pendingLoad = -1;
    std::shared_ptr<AsyncOperation> async;
    RoutineId nextRoutine = 0;
    bool inRoutineStage = false;
    // Scenes last, so that they go first when the engine ends, while the lists above still
    // exist for the components' last calls.
    std::unique_ptr<Scene> survivors;
    std::unique_ptr<Scene> active;

    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void Apply(Behaviour& c, bool objectActive);
    void StopOwned(const Behaviour& owner);
    void Resume(detail::RoutineEntry& e);
    void SweepRoutines();
    void FlushDestroys();
    void Unload(std::unique_ptr<Scene>& scene);
    void FreshScenes();
    void Disable(Behaviour& b);
    void Finish(Behaviour& b);
    void Retire(const std::vector<GameObject*>& roots);
    bool Due(const detail::RoutineEntry& e) const;
};

Engine& Engine::Get() {
    static Engine instance;
    return instance;
}

Engine::Engine() : impl_(std::make_unique<Impl>()) { impl_->FreshScenes(); }

void Engine::Impl::FreshScenes() {
    // Both scenes are live from the start, so objects put into them wake without a load. Index -1
    // marks a scene outside the build list.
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
    // The scenes go first, while the lists are still there for the OnDisable and OnDestroy hooks.
    // Call this from outside a frame: it frees the coroutine frames of all routines, a running one
    // included, and empties the lists that RunFrame walks.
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
    m.FreshScenes();
    MainThread::Clear();
    Time::Reset();
}

// ---------------------------------------------------------------- frame

void Engine::Step(double realSeconds) {
    // Walks a copy, so a gate may remove itself while it is asked. The first gate that holds ends
    // the step.
    for (FrameGate* gate : std::vector<FrameGate*>(impl_->gates)) {
        if (gate->HoldsFrame(realSeconds)) {
            // A held frame moves only this clock. Realtime waits therefore go on counting: one
            // with two seconds left is due in the first frame after a hold of three.
            Time::realtimeSinceStartup += realSeconds;
            return;
        }
    }
    RunFrame(realSeconds);
}

void Engine::RunFrame(double realSeconds) {
    Impl& m = *impl_;
    Time::unscaledDeltaTime = static_cast<float>(realSeconds);
    // With a timeScale of 0.5 a real step of 0.02 gives a deltaTime of 0.01. At zero, Updates
    // still run, with a deltaTime of 0, but scaled waits and delayed calls stand still.
    Time::deltaTime = static_cast<float>(realSeconds * Time::timeScale);
    Time::time += realSeconds * Time::timeScale;
    Time::unscaledTime += realSeconds;
    Time::realtimeSinceStartup += realSeconds;
    ++Time::frameCount;

    // A Start may create components that want their own Start before their first Update.
    for (int pass = 0; pass < 4 && !m.pendingStarts.empty(); ++pass) {
        // Taking the list over leaves the member free for components that the Starts create.
        // Whatever is left after four passes waits for the next frame.
        auto starts = std::move(m.pendingStarts);
        m.pendingStarts.clear();
        for (auto& ref : starts) {
            Behaviour* b = ref.get();
            if (!b) continue;
            // Cleared even if the component is switched off by now, so that Apply can queue it
            // again when it is next enabled.
            b->startQueued_ = false;
            if (!b->live_ || b->started_) continue;
            b->started_ = true;
            Guard(b, "Start", [b] { b->Start(); });
        }
    }

    // The count is fixed first: components registered during this stage get their first Update in
    // a later frame. Access is by index because the list may grow, and an entry may turn null when
    // a component is disabled.
    const std::size_t count = m.updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = m.updates[i];
        if (b && b->live_ && b->started_) Guard(b, "Update", [b] { b->Update(); });
    }
    // Gaps are closed only here, after the walk, and the slots are numbered anew: in A, null, C
    // the last moves from slot 2 to slot 1.
    if (m.updatesDirty) {
        std::erase(m.updates, nullptr);
        for (std::size_t i = 0; i < m.updates.size(); ++i) m.updates[i]->updateSlot_ = static_cast<int>(i);
        m.updatesDirty = false;
    }

    // While this is set, StartRoutine does not sweep, which would shift the entries under the
    // loop. A routine started in this stage runs to its first wait at once and is looked at again
    // in the next frame.
    m.inRoutineStage = true;
    const std::size_t routineCount = m.routines.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        detail::RoutineEntry& e = *m.routines[i];
        if (m.Due(e)) m.Resume(e);
    }
    m.inRoutineStage = false;
    m.SweepRoutines();

    const std::size_t invokeCount = m.invokes.size();
    for (std::size_t i = 0; i < invokeCount; ++i) {
        Invocation& inv = m.invokes[i];
        if (inv.cancelled || Time::frameCount <= inv.armedFrame || Time::time + Time::kEpsilon < inv.target) continue;
        // Marked as spent and moved out before it runs: the action may add another delayed call,
        // which can move the list and leave `inv` dangling.
        inv.cancelled = true;
        auto action = std::move(inv.action);
        Behaviour* owner = inv.owner;
        Guard(owner, "Invoke", action);
    }
    std::erase_if(m.invokes, [](const Invocation& inv) { return inv.cancelled; });

    // Ticks a copy, so systems added or removed by a Tick count from the next frame on.
    for (FrameSystem* s : std::vector<FrameSystem*>(m.systems)) Guard("frame system", [s] { s->Tick(); });

    MainThread::Drain();

    // Progress reads 0.225, 0.45, 0.675 and 0.9 in the first four frames. From the fifth on the
    // load is requested as soon as activation is allowed; a load already asked for by RequestLoad
    // goes first.
    if (m.async && !m.async->isDone) {
        if (m.async->steps < 4) {
            // Four frames of loading, a quarter of the way to 0.9 each.
            m.async->progress = static_cast<float>(++m.async->steps * 0.225);
        } else if (m.async->allowSceneActivation && m.pendingLoad < 0) {
            m.pendingLoad = m.async->sceneIndex;
        }
    }

    // Destroys come before the load, so what was doomed in this frame gets its last hooks while
    // the old scene is still whole.
    m.FlushDestroys();
    if (m.pendingLoad >= 0) {
        const int index = m.pendingLoad;
        // Cleared before loading, so that a request made by an Awake in the new scene stands and
        // is met at the end of the next frame.
        m.pendingLoad = -1;
        // A copy of its own, as hooks of the new scene may start another async load; only the
        // operation that finished is dropped below.
        auto op = m.async;
        LoadSceneNow(index);
        if (op && op->sceneIndex == index) {
            op->progress = 1.0f;
            op->isDone = true;
            if (m.async == op) m.async.reset();
        }
    }
}

bool Engine::Impl::Due(const detail::RoutineEntry& e) const {
    if (e.cancelled || e.running || e.root.done()) return false;
    if (e.wake == detail::WakeKind::Now) return true;
    // No wait ends in the frame that began it, even one of zero seconds.
    if (Time::frameCount <= e.armedFrame) return false;
    switch (e.wake) {
        case detail::WakeKind::Scaled: return Time::time + Time::kEpsilon >= e.target;
        case detail::WakeKind::Realtime: return Time::realtimeSinceStartup + Time::kEpsilon >= e.target;
        case detail::WakeKind::Until: {
            // Stays true if the condition throws: the error is logged once and the routine goes
            // on, instead of failing again each frame. A missing condition counts as met.
            bool ready = true;
            try {
                ready = !e.until || e.until();
            } catch (const std::exception& ex) {
                Log::Error(std::string("WaitUntil condition failed: ") + ex.what());
            }
            return ready;
        }
        default: return true;
    }
}

void Engine::Impl::Resume(detail::RoutineEntry& e) {
    // Guards the frame while it executes: Due will not resume it a second time and SweepRoutines
    // will not free it. Execution goes on at `leaf`, but only the end of `root` ends the routine.
    e.running = true;
    e.leaf.resume();
    e.running = false;
    if (!e.root.done()) return;
    auto root = Routine::Handle::from_address(e.root.address());
    // An exception that ended the routine was kept in its promise; throwing it again inside Guard
    // gets it logged with the owner's name, or as the engine's if the owner was dropped meanwhile.
    if (auto error = root.promise().error) {
        Guard(e.owner, "routine", [error] { std::rethrow_exception(error); });
    }
}

void Engine::Impl::SweepRoutines() {
    std::erase_if(routines, [](const std::unique_ptr<detail::RoutineEntry>& e) {
        // A routine that stops itself is cancelled and still running. Its frame must not be
        // destroyed under it, so it is left for a later sweep.
        if (e->running || !(e->cancelled || e->root.done())) return false;
        e->root.destroy();
        return true;
    });
}

// ---------------------------------------------------------------- guard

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
    // The description reads `who` after the action has failed, so a component must outlive its own
    // hook; destroys are put off to FlushDestroys, which keeps that true for them.
    guarded(action, [&] {
        return std::string(what) + " failed in " + (who ? who->TypeName() + " on " + who->gameObject().path() : "engine");
    });
}

void Engine::Guard(std::string_view where, const std::function<void()>& action) {
    guarded(action, [&] { return std::string(where) + " failed"; });
}

// ---------------------------------------------------------------- lifecycle

void Engine::Impl::Register(Behaviour& b) {
    // A slot of 0 or more means already listed, so a second call adds no second entry.
    if (b.updateSlot_ >= 0 || !b.wantsUpdate_) return;
    b.updateSlot_ = static_cast<int>(updates.size());
    updates.push_back(&b);
}

void Engine::Impl::Unregister(Behaviour& b) {
    if (b.updateSlot_ < 0) return;
    // Set to null rather than erased, since RunFrame may be walking the list and the other
    // components' slots must stay right.
    updates[static_cast<std::size_t>(b.updateSlot_)] = nullptr;
    b.updateSlot_ = -1;
    updatesDirty = true;
}

void Engine::Impl::Apply(Behaviour& c, bool objectActive) {
    // After OnDestroy no hook is called any more.
    if (c.onDestroyDone_) return;
    if (objectActive && !c.awoken_) {
        // Awake comes once, with the first time the object is active, even if the component itself
        // is switched off. The flag is set first, so a refresh from within Awake does not repeat
        // it.
        c.awoken_ = true;
        Guard(&c, "Awake", [&c] { c.Awake(); });
        // Awake may have hidden its own object, in which case OnEnable must not follow.
        objectActive = c.owner_->activeInHierarchy();
    }
    const bool should = objectActive && c.enabled_ && !c.destroyed_;
    if (should && !c.live_) {
        // Set before the hook, so that a refresh caused by OnEnable finds the work done.
        c.live_ = true;
        Register(c);
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts.emplace_back(&c);
        }
        Guard(&c, "OnEnable", [&c] { c.OnEnable(); });
    } else if (!should && c.live_) {
        Disable(c);
    }
    // Routines end when the object is hidden. Switching off only the component leaves them
    // running.
    if (!objectActive) StopOwned(c);
}

void Engine::RefreshComponent(Behaviour& component) {
    GameObject& o = component.gameObject();
    // While a scene is being built or taken down its objects get no hooks from here; LoadSceneNow
    // wakes them together afterwards.
    if (!o.scene().live_) return;
    impl_->Apply(component, o.activeInHierarchy());
}

void Engine::RefreshActivation(GameObject& root) {
    if (!root.scene().live_) return;
    walkObjects(root, [this](GameObject& o) {
        const bool active = o.activeInHierarchy();
        // By index and with the activity read again each time, because a hook may add components
        // or hide this object halfway through.
        for (std::size_t i = 0; i < o.components_.size(); ++i) impl_->Apply(*o.components_[i], active && o.activeInHierarchy());
    });
}

void Engine::Forget(Behaviour& component) {
    // Clears the component out of the three lists that hold it by plain pointer. The pending lists
    // use Refs, which are tested before use.
    impl_->Unregister(component);
    impl_->StopOwned(component);
    CancelInvokes(component);
}

void Engine::MarkDestroyed(GameObject& object) {
    // The flag makes repeated requests one entry. The object itself stays in memory until
    // FlushDestroys.
    if (object.destroyed_) return;
    object.destroyed_ = true;
    impl_->doomedObjects.emplace_back(&object);
}

void Engine::MarkDestroyed(Behaviour& component) {
    if (component.destroyed_) return;
    // From now on Apply treats the component as switched off, whatever its enabled flag says.
    component.destroyed_ = true;
    impl_->doomedComponents.emplace_back(&component);
}

void Engine::Impl::FlushDestroys() {
    // Destroys requested by OnDestroy itself are handled in the same flush, a bounded number
    // of rounds so that a component that destroys on every call cannot hang the loop.
    for (int round = 0; round < 8 && (!doomedObjects.empty() || !doomedComponents.empty()); ++round) {
        // Moved out first, so that destroys requested by the hooks land in the emptied member and
        // are taken up in the next round. What remains after eight rounds waits for the next
        // frame.
        auto components = std::move(doomedComponents);
        doomedComponents.clear();
        for (auto& ref : components) {
            Behaviour* c = ref.get();
            if (!c) continue;
            Disable(*c);
            Finish(*c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Behaviour>& p) { return p.get() == c; });
        }
        auto objects = std::move(doomedObjects);
        doomedObjects.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            // The whole subtree gets its hooks before the erase below frees it. A child that was
            // doomed as well then has an empty Ref and is skipped.
            Retire({o});
            auto& siblings = o->siblings();
            std::erase_if(siblings, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        }
    }
}

void Engine::Impl::Disable(Behaviour& b) {
    if (!b.live_) return;
    // Cleared before the hook, so OnDisable cannot be entered twice for one enabling.
    b.live_ = false;
    Unregister(b);
    Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
}

void Engine::Impl::Finish(Behaviour& b) {
    // A component that never woke gets no OnDestroy, and one that had it does not get it again.
    if (!b.awoken_ || b.onDestroyDone_) return;
    b.onDestroyDone_ = true;
    Guard(&b, "OnDestroy", [&b] { b.OnDestroy(); });
}

// Every component under the roots is disabled (its routines ended) before any is told it is
// destroyed, so that no OnDestroy meets a neighbour still running.
void Engine::Impl::Retire(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots)
        walkObjects(*root, [this](GameObject& each) {
            for (auto& c : each.components_) {
                Disable(*c);
                // Needed besides Disable, which leaves routines alone; it also covers components
                // that were already switched off but still had some running.
                StopOwned(*c);
            }
        });
    for (GameObject* root : roots)
        walkObjects(*root, [this](GameObject& each) {
            for (auto& c : each.components_) Finish(*c);
        });
}

void Engine::Impl::Unload(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    std::vector<GameObject*> roots;
    // Plain pointers are gathered first, so the walk does not depend on the scene's own list,
    // which a hook may change.
    for (auto& root : scene->roots_) roots.push_back(root.get());
    Retire(roots);
    // With the scene no longer live, refreshes that come while its objects are freed do nothing.
    scene->live_ = false;
    scene.reset();
}

void Engine::MoveToSurvivors(GameObject& object) {
    // Trees move whole: asking for a child takes its topmost parent and all that hangs below it.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    if (from == impl_->survivors.get()) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    // Only ownership changes hands. The objects keep their addresses and states, so references
    // stay good and no hook is called.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    Scene* to = impl_->survivors.get();
    walkObjects(*owned, [to](GameObject& each) { each.scene_ = to; });
    to->roots_.push_back(std::move(owned));
}

// ---------------------------------------------------------------- routines and calls

RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    // Zero means no routine was started; real ids begin at 1.
    if (!routine.handle()) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Cannot start a routine on " + owner.gameObject().path() + ": the object is hidden");
        return 0;
    }
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->id = ++impl_->nextRoutine;
    entry->owner = &owner;
    Routine::Handle h = routine.release();
    // Linked before the first Resume, because the routine runs up to its first wait inside this
    // call.
    h.promise().entry = entry.get();
    entry->root = h;
    entry->leaf = h;
    detail::RoutineEntry& e = *entry;
    // Read now, as the entry may be freed before the return.
    const RoutineId id = e.id;
    impl_->routines.push_back(std::move(entry));
    impl_->Resume(e);
    // A routine that ended before its first wait is swept here, so `e` may be gone now.
    if (!impl_->inRoutineStage) impl_->SweepRoutines();
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& e : impl_->routines)
        if (e->id == id) e->cancelled = true;
}

void Engine::StopAllRoutines(const Behaviour& owner) { impl_->StopOwned(owner); }

void Engine::Impl::StopOwned(const Behaviour& owner) {
    for (auto& e : routines)
        if (e->owner == &owner) {
            e->cancelled = true;
            // The owner may be freed before the sweep, and Resume would hand the stale pointer to
            // Guard.
            e->owner = nullptr;
        }
}

int Engine::runningRoutineCount() const {
    int n = 0;
    // Counts waiting routines as well as the one executing; cancelled ones no longer count, though
    // their frames may still exist.
    for (auto& e : impl_->routines) n += (!e->cancelled && !e->root.done()) ? 1 : 0;
    return n;
}

void Engine::AddInvoke(Behaviour& owner, std::function<void()> action, double seconds) {
    // Measured in scaled time: at time 10 a delay of 2 is due at 12. The frame number keeps a
    // delay of zero from running in the same frame.
    impl_->invokes.push_back({&owner, Time::time + seconds, Time::frameCount, std::move(action)});
}

void Engine::CancelInvokes(const Behaviour& owner) {
    // Marked only, since this may be called from an action while RunFrame walks the list.
    for (auto& inv : impl_->invokes)
        if (inv.owner == &owner) inv.cancelled = true;
}

void Engine::AddSystem(FrameSystem* system) { impl_->systems.push_back(system); }
void Engine::RemoveSystem(FrameSystem* system) { std::erase(impl_->systems, system); }
void Engine::AddGate(FrameGate* gate) { impl_->gates.push_back(gate); }
void Engine::RemoveGate(FrameGate* gate) { std::erase(impl_->gates, gate); }

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<SceneEntry> list) { buildList_ = std::move(list); }

int Engine::SceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Engine::LoadSceneNow(std::string_view name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    return LoadSceneNow(index);
}

bool Engine::LoadSceneNow(int index) {
    // Checked before anything is unloaded, so a wrong index leaves the present scene as it was.
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene index " + std::to_string(index) + " is not in the build list");
        return false;
    }
    Impl& m = *impl_;
    // The old scene is gone before the new one is built; only the survivors carry over.
    m.Unload(m.active);
    m.SweepRoutines();
    const SceneEntry& entry = buildList_[static_cast<std::size_t>(index)];
    m.active = std::make_unique<Scene>(entry.name, index);
    Scene& scene = *m.active;
    // The scene is not live yet, so building it wakes nothing: all its objects exist before the
    // first Awake looks for another.
    Guard("building scene " + entry.name, [&] { entry.build(scene); });
    if (editHook_) Guard("editing scene " + entry.name, [&] { editHook_(scene); });
    scene.live_ = true;
    // Waking a root may move it to the survivors or add roots; walk the roots as they were.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : scene.roots_) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) RefreshActivation(*root);
    return true;
}

void Engine::RequestLoad(std::string_view name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    RequestLoad(index);
}

void Engine::RequestLoad(int index) {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene index " + std::to_string(index) + " is not in the build list");
        return;
    }
    // One slot: of several requests in a frame the last one counts.
    impl_->pendingLoad = index;
}

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = SceneIndex(name);
    if (op->sceneIndex < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return op;  // never done, as a load that cannot start
    }
    impl_->async = op;
    return op;
}

Scene& Engine::activeScene() { return *impl_->active; }
Scene& Engine::survivorScene() { return *impl_->survivors; }
std::vector<Scene*> Engine::loadedScenes() { return {impl_->active.get(), impl_->survivors.get()}; }

Scene& Engine::NewScene(std::string name) {
    // Takes effect at once, not at the end of the frame, so everything in the active scene is
    // freed during this call.
    impl_->Unload(impl_->active);
    impl_->active = std::make_unique<Scene>(std::move(name), -1);
    impl_->active->live_ = true;
    return *impl_->active;
}

// Only a request: the caller's code runs on in the old scene until the frame ends.
void SceneManager::LoadScene(std::string_view name) { Engine::Get().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Get().RequestLoad(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Get().RequestLoadAsync(name);
}
Scene& SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Get().buildList().size()); }

}  // namespace engine
