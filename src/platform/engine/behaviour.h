#pragma once
// Base of every component. The engine drives the hooks in one documented order through
// non-virtual functions, so a component cannot get the order wrong:
//   Awake      once, when the object is first active in a loaded scene;
//   OnEnable   each time the component becomes live (object active and component enabled);
//   Start      once, at the start of the first frame in which the component is live;
//   Update     once per frame while live, after Start;
//   OnDisable  when the object (or a parent) is hidden, the component disabled or destroyed;
//   OnDestroy  once, at the end of the frame in which the object or component was destroyed.
// Hooks may create objects (they join after the current walk) and destroy them (the removal
// waits until the end of the frame).
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/small_pool.h"

namespace engine {

class GameObject;
class Transform;

class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override;

    // Components live in the engine's pool (see small_pool.h).
    static void* operator new(std::size_t size) { return SmallPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SmallPool::Free(block, size); }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Live: the object is active in a loaded scene and the component is enabled.
    bool isActiveAndEnabled() const { return live_; }

    // Starts a timed sequence owned by this component: it runs at once up to its first wait
    // and ends when the object is hidden or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls `action` after `seconds` of scaled time, unless this component is destroyed first.
    void Invoke(std::function<void()> action, double seconds);
    void CancelInvoke();

    // A name for log lines: the component's type.
    virtual std::string TypeName() const;

    // What this component's Update does to the game when it is called now, for a back-end
    // that stops stepping while the game is still (see Engine::Ahead):
    //   Follows   nothing until input, a routine or a call changes something it follows (the
    //             default, and what an Update that is not overridden does);
    //   Moves     something each frame (a turning object, a filling bar, a clock it counts);
    //   Decorates ambient motion only (a pulse), which a back-end may leave unstepped while
    //             nobody plays.
    // An Update that counts time or moves things by itself says so here.
    enum class Pace { Follows, Moves, Decorates };
    virtual Pace UpdatePace() const { return Pace::Follows; }

protected:
    // Components without per-frame work say so in their constructor, so the frame loop does
    // not visit them (widgets and most engine components).
    void NoUpdateCalls() { wantsUpdate_ = false; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool onDestroyDone_ = false;
    bool wantsUpdate_ = true;
    int updateSlot_ = -1;
};

}  // namespace engine
