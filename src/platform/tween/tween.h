#pragma once
// The tween library: moves, turns and scales a scene object to a target over time, from an
// argument table (see TweenArgs). Tweens are advanced once per frame at the tween stage.
//
// Keys (letter case ignored; unknown keys are left alone; a value of the wrong kind is
// skipped with a warning and the default used):
//   "x", "y", "z"       target on that axis (float); an axis not given keeps its value
//   "time"              seconds of one run (float, default 1); 0 or less jumps to the target
//   "delay"             seconds waited before the first run and before every repeat (float)
//   "islocal"           move and turn relative to the parent (bool, default false: world);
//                       a scale is always the local scale
//   "ignoretimescale"   run on real time instead of scaled time (bool, default false)
//   "easetype"          curve, by name or as a TweenCurve value (default linear)
//   "looptype"          "none" (default), "loop" or "pingPong"
//   "rotation"          turns only: the size in degrees of one unit of "x", "y" and "z"
//                       (float, default 1), so that with 360 the axes count whole turns
//
// Rules:
// - The start values are read from the object when its first run begins.
// - One tween of each kind per object. A new tween of a kind that the object already runs
//   takes over that tween's handle: the old motion stops where it is and the new one starts
//   from there, so a handle kept by a component stays valid. Tweens of different kinds run
//   side by side.
// - A loop starts each repeat from the start values; a ping-pong runs back and forth, each
//   leg counting as a repeat. The handle's `delay` is read afresh before every repeat.
// - Turns go through the angles as numbers: a target of 720 turns twice.
// - A tween whose object is hidden stands still until it is shown again; one whose object is
//   destroyed ends. A tween that ends (a run without loop that is over, or Stop) leaves no
//   handle, so a Ref to it reads as absent.
// - A tween started during a frame moves for the first time in the next frame, as waits do;
//   a run of `time` seconds therefore reaches its target `time` seconds after its start.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween_args.h"

namespace engine {

class GameObject;

class Tween : public Object {
public:
    enum class Kind { Move, Rotate, Scale };

    static Tween& MoveTo(GameObject& target, const TweenArgs& args);
    static Tween& RotateTo(GameObject& target, const TweenArgs& args);
    static Tween& ScaleTo(GameObject& target, const TweenArgs& args);

    // The running tweens on an object, in the order they were started.
    static std::vector<Tween*> On(const GameObject& target);
    static std::size_t runningCount();
    // Registers the library with the engine's frame loop again after an engine reset; every
    // new tween does this itself.
    static void EnsureRegistered();

    // Seconds waited before each repeat of a looping tween (writable at any time).
    float delay = 0.0f;

    // "move", "rotate" or "scale".
    const std::string& kind() const;
    Kind kindValue() const { return kind_; }
    const TweenArgs& args() const { return args_; }
    GameObject* target() const { return target_.get(); }
    // Ends the tween where it is; its handle goes away.
    void Stop();

private:
    friend class TweenSystem;
    // Advances by one frame; false once the tween has ended.
    bool Advance();
    Tween(GameObject& target, Kind kind, const TweenArgs& args);
    void Configure(const TweenArgs& args);
    void ReadArgs(const TweenArgs& args);
    void BeginFirstRun();
    bool FinishRun();
    void Apply(float share);
    glm::vec3 Current() const;
    void Write(const glm::vec3& value);

    enum class Phase { Waiting, Running };

    Ref<GameObject> target_;
    Kind kind_;
    TweenArgs args_;
    bool ended_ = false;

    // Settings read from the table.
    glm::bvec3 axes_{false};
    glm::vec3 goal_{0.0f};
    float time_ = 1.0f;
    float unit_ = 1.0f;
    bool isLocal_ = false;
    bool ignoreTimeScale_ = false;
    TweenCurve curve_ = TweenCurve::linear;
    TweenLoop loop_ = TweenLoop::none;

    // Progress.
    Phase phase_ = Phase::Waiting;
    bool begun_ = false;
    double clock_ = 0.0;
    int bornFrame_ = 0;
    glm::vec3 from_{0.0f};
    glm::vec3 to_{0.0f};
};

}  // namespace engine
