/*
 * Moves, turns or scales a game object over time. The static starters pass the target and
 * arguments to TweenSystem; Configure sets defaults and reads the arguments over them. Advance
 * then takes the tween through alternating Waiting and Running phases on a single clock, and
 * answers false once the tween has ended. The start value is read from the object only when the
 * first run begins, after the delay.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <array>

#include "platform/engine/game_object.h"
#include "platform/files/log.h"
#include "platform/engine/time.h"
#include "platform/tween/tween_system.h"

namespace engine {

namespace {

// Indexed by the value of Kind, so the order has to follow that enum.
const std::array<std::string, 3> kKindNames{"move", "rotate", "scale"};

// More repeats than this in one frame only happen with runs far shorter than a frame; the
// rest of such a frame is dropped rather than spun through.
constexpr int kMaxRunsPerFrame = 256;

void WarnValue(const GameObject& target, const std::string& key, std::string_view expected, const TweenValue& value) {
    Log::Warning("Tween on " + target.path() + ": \"" + key + "\" expects " + std::string(expected) + ", got " +
                 std::string(value.KindName()) + "; the default is used");
}

void WarnName(const GameObject& target, const std::string& key, const std::string& name) {
    Log::Warning("Tween on " + target.path() + ": \"" + key + "\" has no value named \"" + name + "\"; the default is used");
}

}  // namespace

Tween& Tween::MoveTo(GameObject& target, const TweenArgs& args) { return TweenSystem::Get().Start(target, Kind::Move, args); }
Tween& Tween::RotateTo(GameObject& target, const TweenArgs& args) {
    return TweenSystem::Get().Start(target, Kind::Rotate, args);
}
Tween& Tween::ScaleTo(GameObject& target, const TweenArgs& args) { return TweenSystem::Get().Start(target, Kind::Scale, args); }

std::vector<Tween*> Tween::On(const GameObject& target) { return TweenSystem::Get().On(target); }
std::size_t Tween::runningCount() { return TweenSystem::Get().runningCount(); }
void Tween::EnsureRegistered() { TweenSystem::Get().EnsureRegistered(); }

Tween::Tween(GameObject& target, Kind kind, const TweenArgs& args) : target_(&target), kind_(kind) { Configure(args); }

const std::string& Tween::kind() const { return kKindNames[static_cast<std::size_t>(kind_)]; }

void Tween::Stop() {
    ended_ = true;
    TweenSystem::Get().Sweep();  // may delete this tween: nothing may follow
}

// Defaults go in before the arguments are read, because ReadArgs writes only what it can use.
// Clearing begun_ makes the next run take its start value from the object afresh.
void Tween::Configure(const TweenArgs& args) {
    args_ = args;
    axes_ = glm::bvec3(false);
    goal_ = glm::vec3(0.0f);
    time_ = 1.0f;
    unit_ = 1.0f;
    isLocal_ = false;
    ignoreTimeScale_ = false;
    curve_ = TweenCurve::linear;
    loop_ = TweenLoop::none;
    delay = 0.0f;
    ReadArgs(args_);
    phase_ = Phase::Waiting;
    begun_ = false;
    clock_ = 0.0;
    // Advance skips this frame, so the tween is not charged for a frame step that began before it
    // was set up.
    bornFrame_ = Time::frameCount;
}

// Keys are matched without regard to case. One that is not listed here is passed over without a
// warning, while a known key with a value of the wrong type warns and keeps what was set.
void Tween::ReadArgs(const TweenArgs& args) {
    const GameObject& obj = *target_.get();
    const auto readFloat = [&obj](const std::string& key, const TweenValue& v, float& out) {
        if (const float* f = v.AsFloat()) out = *f;
        else WarnValue(obj, key, "a float", v);
    };
    const auto readBool = [&obj](const std::string& key, const TweenValue& v, bool& out) {
        if (const bool* b = v.AsBool()) out = *b;
        else WarnValue(obj, key, "a bool", v);
    };
    for (const auto& entry : args.entries()) {
        const auto& key = entry.first;
        const auto& value = entry.second;
        const auto is = [&key](std::string_view name) { return SameTextIgnoringCase(key, name); };
        if (is("x") || is("y") || is("z")) {
            const int axis = is("x") ? 0 : is("y") ? 1 : 2;
            float v = goal_[axis];
            // An axis is marked only when its value is a float. An unreadable one therefore stays
            // at the object's own value and does not travel to 0.
            if (value.AsFloat()) axes_[axis] = true;
            readFloat(key, value, v);
            goal_[axis] = v;
        } else if (is("time")) {
            readFloat(key, value, time_);
        } else if (is("delay")) {
            readFloat(key, value, delay);
        } else if (is("rotation")) {
            readFloat(key, value, unit_);
        } else if (is("islocal")) {
            readBool(key, value, isLocal_);
        } else if (is("ignoretimescale")) {
            readBool(key, value, ignoreTimeScale_);
        } else if (is("easetype")) {
            if (const TweenCurve* c = value.AsCurve()) curve_ = *c;
            else if (const std::string* name = value.AsText()) {
                if (auto found = TweenCurveFromName(*name)) curve_ = *found;
                else WarnName(obj, key, *name);
            } else WarnValue(obj, key, "a curve name or value", value);
        } else if (is("looptype")) {
            if (const std::string* name = value.AsText()) {
                if (auto found = TweenLoopFromName(*name)) loop_ = *found;
                else WarnName(obj, key, *name);
            } else WarnValue(obj, key, "a loop name", value);
        }
    }
}

// Returns true while the tween is to be kept, which includes waiting on an inactive object: its
// clock stands still then and goes on when the object is active again. A destroyed target ends the
// tween.
bool Tween::Advance() {
    GameObject* obj = target_.get();
    if (!obj || obj->destroyed()) {
        ended_ = true;
        return false;
    }
    if (bornFrame_ == Time::frameCount || !obj->activeInHierarchy()) return true;
    clock_ += ignoreTimeScale_ ? Time::unscaledDeltaTime : Time::deltaTime;
    // One frame can finish several runs, with the time left over carried into the next. With a
    // looping time of 0.5, no delay and a step of 1.25, the clock goes 1.25, 0.75, 0.25, and the
    // third run is drawn at share 0.5.
    for (int run = 0; run < kMaxRunsPerFrame; ++run) {
        if (phase_ == Phase::Waiting) {
            const double wait = std::max(0.0f, delay);
            // The epsilon lets a clock that falls short by rounding alone count as arrived; the
            // max below then keeps the remainder from going negative.
            if (clock_ + Time::kEpsilon < wait) return true;
            clock_ = std::max(0.0, clock_ - wait);
            phase_ = Phase::Running;
            if (!begun_) BeginFirstRun();
            else if (loop_ == TweenLoop::pingPong) std::swap(from_, to_);
        }
        if (clock_ + Time::kEpsilon < time_) {
            Apply(static_cast<float>(clock_ / time_));
            return true;
        }
        if (!FinishRun()) return false;
        // A run and pause that take no time cannot go round more than once a frame.
        if (time_ + std::max(0.0f, delay) <= Time::kEpsilon) {
            clock_ = 0.0;
            return true;
        }
    }
    clock_ = 0.0;
    return true;
}

// Reading the start here and not in Configure lets changes made to the object during the delay
// count. Axes that were not asked for get the same start and end. Write still sets all three, so a
// change made elsewhere to such an axis is overwritten while the tween runs.
void Tween::BeginFirstRun() {
    begun_ = true;
    from_ = Current();
    to_ = from_;
    // For a rotation the numbers are multiples of the "rotation" argument: x of 0.25 with a
    // rotation of 360 turns to 90 degrees. With the default of 1 they are plain degrees.
    const float scale = kind_ == Kind::Rotate ? unit_ : 1.0f;
    for (int axis = 0; axis < 3; ++axis)
        if (axes_[axis]) to_[axis] = goal_[axis] * scale;
}

// Writes the goal itself and not a curve value, so a run lands exactly on its end. Only this run's
// length leaves the clock; the excess counts towards the next delay and run.
bool Tween::FinishRun() {
    Write(to_);
    clock_ = std::max(0.0, clock_ - std::max(0.0f, time_));
    if (loop_ == TweenLoop::none) {
        ended_ = true;
        return false;
    }
    phase_ = Phase::Waiting;
    return true;
}

// Nothing is clamped here: from 10 to 20, a curve value of 0.5 gives 15, and one of 1.1 would give
// 21, past the goal.
void Tween::Apply(float share) { Write(from_ + (to_ - from_) * EvaluateCurve(curve_, share)); }

glm::vec3 Tween::Current() const {
    const Transform& t = target_.get()->transform;
    switch (kind_) {
        case Kind::Move: return isLocal_ ? t.localPosition : t.position();
        // A root's world angles are its local ones; reading them back from the world rotation
        // would give other but equal angles, and a turn through numbers would take the long way.
        case Kind::Rotate: return (isLocal_ || !t.parent()) ? t.localEulerAngles : t.eulerAngles();
        case Kind::Scale: return t.localScale;
    }
    return glm::vec3(0.0f);
}

// Has to use the same space as Current, or the first step would jump. A root may be read by its
// local angles and written as world ones, since the two are equal for it. Scale is local whatever
// isLocal_ says.
void Tween::Write(const glm::vec3& value) {
    Transform& t = target_.get()->transform;
    switch (kind_) {
        case Kind::Move:
            if (isLocal_) t.localPosition = value;
            else t.SetPosition(value);
            break;
        case Kind::Rotate:
            if (isLocal_) t.localEulerAngles = value;
            else t.SetEulerAngles(value);
            break;
        case Kind::Scale: t.localScale = value; break;
    }
}

}  // namespace engine
