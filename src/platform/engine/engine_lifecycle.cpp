// Lifecycle: waking, enabling and disabling components as their objects change, and the
// deferred destroys flushed at the end of a frame.
#include <algorithm>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_impl.h"
#include "platform/engine/game_object.h"

namespace engine {

namespace {
// Destroys requested by OnDestroy itself are handled in the same flush, in at most so many
// rounds, so that a component that destroys on every call cannot hang the loop.
constexpr int kDestroyRounds = 8;
}  // namespace

// updateSlot_ is the component's index in updates, negative while it is not listed, so a second
// call cannot list it twice. An entry appended during RunUpdates waits for the next frame, as that
// walk fixes its count beforehand.
void Engine::Impl::Register(Behaviour& b) {
    if (b.updateSlot_ >= 0 || !b.wantsUpdate_) return;
    b.updateSlot_ = static_cast<int>(updates.size());
    updates.push_back(&b);
}

// Leaves a null instead of erasing, so that the other slots and a RunUpdates walk in progress keep
// their indices; updatesDirty makes that walk close the gaps and renumber the slots.
void Engine::Impl::Unregister(Behaviour& b) {
    if (b.updateSlot_ < 0) return;
    updates[static_cast<std::size_t>(b.updateSlot_)] = nullptr;
    b.updateSlot_ = -1;
    updatesDirty = true;
}

void Engine::Impl::Apply(Behaviour& c, bool objectActive) {
    if (c.onDestroyDone_) return;
    // enabled_ plays no part here: a disabled component on an active object is still woken, once.
    // The flag is set before the call so that a nested Apply from Awake cannot wake it again.
    if (objectActive && !c.awoken_) {
        c.awoken_ = true;
        Guard(&c, "Awake", [&c] { c.Awake(); });
        // Awake may have hidden its own object, so the state is read again before OnEnable is
        // considered.
        objectActive = c.owner_->activeInHierarchy();
    }
    const bool should = objectActive && c.enabled_ && !c.destroyed_;
    if (should && !c.live_) {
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
    // Hiding the object ends its routines; disabling just the component leaves them running.
    if (!objectActive) StopOwned(c);
}

void Engine::RefreshComponent(Behaviour& component) {
    GameObject& o = component.gameObject();
    if (!o.scene().live_) return;
    impl_->Apply(component, o.activeInHierarchy());
}

void Engine::RefreshActivation(GameObject& root) {
    if (!root.scene().live_) return;
    detail::WalkObjects(root, [this](GameObject& o) {
        const bool active = o.activeInHierarchy();
        // Walked by index because Awake or OnEnable may add components and reallocate the vector.
        // Activity is read again for each one, since an earlier callback may have hidden the
        // object.
        for (std::size_t i = 0; i < o.components_.size(); ++i) impl_->Apply(*o.components_[i], active && o.activeInHierarchy());
    });
}

void Engine::Forget(Behaviour& component) {
    impl_->Unregister(component);
    impl_->StopOwned(component);
    CancelInvokes(component);
}

void Engine::MarkDestroyed(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    impl_->doomedObjects.emplace_back(&object);
}

void Engine::MarkDestroyed(Behaviour& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    impl_->doomedComponents.emplace_back(&component);
}

void Engine::Impl::FlushDestroys() {
    for (int round = 0; round < kDestroyRounds && (!doomedObjects.empty() || !doomedComponents.empty()); ++round) {
        // The lists are moved out first, so that destroys requested by the callbacks below land in
        // the emptied members and are taken in the next round. What is left after the last round
        // waits for the next frame's flush.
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
            // With a parent and its child both marked, parent first, erasing the parent frees the
            // child too, and the child's ref is then null.
            if (!o) continue;
            Retire({o});
            // Looked up only after Retire, whose callbacks may have moved the object to another
            // parent.
            auto& siblings = o->siblings();
            std::erase_if(siblings, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        }
    }
}

void Engine::Impl::Disable(Behaviour& b) {
    if (!b.live_) return;
    b.live_ = false;
    Unregister(b);
    Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
}

void Engine::Impl::Finish(Behaviour& b) {
    // A component that never woke gets no OnDestroy. Once onDestroyDone_ is set, Apply ignores the
    // component, so nothing can enable it again.
    if (!b.awoken_ || b.onDestroyDone_) return;
    b.onDestroyDone_ = true;
    Guard(&b, "OnDestroy", [&b] { b.OnDestroy(); });
}

// Every component under the roots is disabled (its routines ended) before any is told it is
// destroyed, so that no OnDestroy meets a neighbour still running.
void Engine::Impl::Retire(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots)
        detail::WalkObjects(*root, [this](GameObject& each) {
            for (auto& c : each.components_) {
                Disable(*c);
                StopOwned(*c);
            }
        });
    for (GameObject* root : roots)
        detail::WalkObjects(*root, [this](GameObject& each) {
            for (auto& c : each.components_) Finish(*c);
        });
}

void Engine::Impl::Unload(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    // Callbacks run by Retire may change roots_, for instance by moving a root to the survivors,
    // so the walk uses a copy.
    std::vector<GameObject*> roots;
    for (auto& root : scene->roots_) roots.push_back(root.get());
    Retire(roots);
    scene->live_ = false;
    scene.reset();
}

}  // namespace engine
