/*
 * Runs three kinds of motion through one shared sequence. A Channel bundles what differs between
 * moving, turning and scaling, and Initialize raises its flags and starts DelayManager on it. That
 * routine waits out the start delay, calls the handler that creates the tween, then sets the
 * pauses between repeats by writing the tween's delay. It reaches the tween through the handles
 * that CollectTweens fills in Start, so pauses depend on those handles being set. Move goes
 * straight to the library and skips this sequence.
 */
#include "motion/mrs_manager.h"

#include "motion/lingering_routine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace {

// The pause settings of one motion, whichever record they come from.
struct PauseSettings {
    bool startDelay;
    float startDelayValue;
    bool ignoreTimeScale;
    bool fixDelay;
    float fixDelayValue;
    bool randomDelay;
    float minDelayValue;
    float maxDelayValue;
    float runTime;
};

PauseSettings MovementPauses(const MRS_Manager& m) {
    const MovementProperties& p = m.movementProps;
    // The values are matched to the fields by position, so this list must keep the order of
    // PauseSettings; two swapped floats would still compile.
    return {p.startDelay,  p.startMoveDelay,    p.ignoreTimeScale,   p.fixMoveDelay, p.fixMoveDelayValue,
            p.randomMoveDelay, p.minMoveDelayValue, p.maxMoveDelayValue, p.moveTime};
}

PauseSettings RotationPauses(const MRS_Manager& m) {
    const RotationProperties& p = m.rotationProps;
    return {p.startDelay,          p.startRotationDelay,    p.ignoreTimeScale,       p.fixRotationDelay, p.fixRotationDelayValue,
            p.randomRotationDelay, p.minRotationDelayValue, p.maxRotationDelayValue, p.rotationTime};
}

PauseSettings ScalePauses(const MRS_Manager& m) {
    const ScaleProperties& p = m.scaleProps;
    return {p.startDelay,       p.startScaleDelay,    p.ignoreTimeScale,    p.fixScaleDelay, p.fixScaleDelayValue,
            p.randomScaleDelay, p.minScaleDelayValue, p.maxScaleDelayValue, p.scaleTime};
}

}  // namespace

// What the one delay sequence needs to know of a motion: its flags, its handle, its handler
// and its settings.
struct MRS_Manager::Channel {
    // Member pointers rather than values: one static table serves every MRS_Manager, and each use
    // applies them to its own object.
    bool MRS_Manager::*canRun;
    bool MRS_Manager::*setDelay;
    engine::Ref<engine::Tween> MRS_Manager::*tween;
    void (MRS_Manager::*handler)();
    PauseSettings (*settings)(const MRS_Manager&);
    engine::Routine (MRS_Manager::*delayManager)();
};

// The index is the contract: 0 moves, 1 turns, 2 scales, as the Initialize and delay methods use
// it. The entries are static, so a routine may hold a reference to one across its waits.
const MRS_Manager::Channel MRS_Manager::channels[3] = {
    {&MRS_Manager::canMove, &MRS_Manager::setMoveDelay, &MRS_Manager::moveTween, &MRS_Manager::MovementHandler, MovementPauses,
     &MRS_Manager::MovementDelayManager},
    {&MRS_Manager::canRorate, &MRS_Manager::setRotationDelay, &MRS_Manager::rotateTween, &MRS_Manager::RotationHandler,
     RotationPauses, &MRS_Manager::RotationDelayManager},
    {&MRS_Manager::canScale, &MRS_Manager::setScaleDelay, &MRS_Manager::scaleTween, &MRS_Manager::ScaleHandler, ScalePauses,
     &MRS_Manager::ScaleDelayManager},
};

void MRS_Manager::Move(glm::vec3 targetPos, float moveDelay, bool _isLocal, bool realTime) {
    engine::TweenArgs args = TargetArgs(targetPos);
    AddTiming(args, moveDelay, _isLocal, realTime, movementProps.easeType, movementProps.loopType);
    engine::Tween::MoveTo(gameObject(), args);
}

engine::TweenArgs MRS_Manager::TargetArgs(const glm::vec3& target) const {
    return engine::TweenArgs::Hash(xAxis, target.x, yAxis, target.y, zAxis, target.z);
}

void MRS_Manager::AddTiming(engine::TweenArgs& args, float time, bool local, bool realTime, EaseType curve,
                            LoopType loop) const {
    args.Add(tweenTime, time).Add(isLocal, local).Add(ignoreTimeScale, realTime);
    args.Add(easeType, NameOf(curve)).Add(loopType, NameOf(loop));
}

// ---------------------------------------------------------------- lifecycle

void MRS_Manager::OnEnable() {
    if (isOnEnable) StartAutomaticMotions();
}

void MRS_Manager::Start() {
    // With isOnEnable set, OnEnable does this instead, so the motions are not started a second
    // time here.
    if (!isOnEnable) StartAutomaticMotions();
    // Comes after the motions are started, so that the tweens they have already created can be
    // found.
    CollectTweens();
}

void MRS_Manager::StartAutomaticMotions() {
    if (movementProps.moveNow == MovementProperties::MoveNow::yes) InitializeMove();
    if (rotationProps.rotateNow == RotationProperties::RotateNow::yes) InitializeRotate();
    if (scaleProps.scaleNow == ScaleProperties::ScaleNow::yes) InitializeScale();
}

void MRS_Manager::CollectTweens() {
    // If the object carries several tweens of one kind, the last one listed keeps the handle.
    for (engine::Tween* t : engine::Tween::On(gameObject())) {
        switch (t->kindValue()) {
            case engine::Tween::Kind::Move: moveTween = t; break;
            case engine::Tween::Kind::Rotate: rotateTween = t; break;
            case engine::Tween::Kind::Scale: scaleTween = t; break;
        }
    }
}

// ---------------------------------------------------------------- automatic motions

void MRS_Manager::InitializeMove() {
    // The first call records where the object stands and later calls put it back there, so each
    // restart covers the same path instead of beginning where the last run stopped. This setting
    // takes precedence over moveFrom.
    if (movementProps.fromCurrentPosition) {
        if (isSet) {
            PlaceAt(tempPos);
        } else {
            isSet = true;
            tempPos = CurrentPosition();
        }
    } else if (movementProps.moveFrom) {
        PlaceAt(movementProps.moveFromPosition);
    }
    Initialize(channels[0]);
}

void MRS_Manager::InitializeRotate() { Initialize(channels[1]); }
void MRS_Manager::InitializeScale() { Initialize(channels[2]); }

void MRS_Manager::Initialize(const Channel& channel) {
    // Both flags must be up before the routine starts: canRun keeps its pause loop going, and
    // setDelay allows the first random pause to be drawn.
    this->*channel.canRun = true;
    this->*channel.setDelay = true;
    StartRoutine(Lingering((this->*channel.delayManager)()));
}

// Reads in the same space that PlaceAt writes, so a recorded position can be restored as it is.
glm::vec3 MRS_Manager::CurrentPosition() const {
    return movementProps.isLocal ? transform().localPosition : transform().position();
}

void MRS_Manager::PlaceAt(const glm::vec3& position) {
    if (movementProps.isLocal) transform().localPosition = position;
    else transform().SetPosition(position);
}

void MRS_Manager::MovementHandler() {
    const MovementProperties& p = movementProps;
    engine::TweenArgs args = TargetArgs(p.moveToPosition);
    AddTiming(args, p.moveTime, p.isLocal, p.ignoreTimeScale, p.easeType, p.loopType);
    engine::Tween::MoveTo(gameObject(), args);
}

void MRS_Manager::RotationHandler() {
    const RotationProperties& p = rotationProps;
    using Type = RotationProperties::RotationType;
    // A type outside the two known ones starts no tween.
    if (p.rotationType != Type::angle && p.rotationType != Type::rotations) return;
    engine::TweenArgs args = TargetArgs(p.rotationAngle);
    if (p.rotationType == Type::rotations) args.Add("rotation", 360.0f);
    AddTiming(args, p.rotationTime, p.isLocal, p.ignoreTimeScale, p.easeType, p.loopType);
    engine::Tween::RotateTo(gameObject(), args);
}

void MRS_Manager::ScaleHandler() {
    const ScaleProperties& p = scaleProps;
    // Must precede ScaleTo, so that the tween grows or shrinks from scaleFrom; without fromTo it
    // begins at the present scale.
    if (p.fromTo) transform().localScale = p.scaleFrom;
    engine::TweenArgs args = TargetArgs(p.scaleTo);
    AddTiming(args, p.scaleTime, p.isLocal, p.ignoreTimeScale, p.easeType, p.loopType);
    engine::Tween::ScaleTo(gameObject(), args);
}

// ---------------------------------------------------------------- delays and pauses

engine::Routine MRS_Manager::MovementDelayManager() { return DelayManager(channels[0]); }
engine::Routine MRS_Manager::RotationDelayManager() { return DelayManager(channels[1]); }
engine::Routine MRS_Manager::ScaleDelayManager() { return DelayManager(channels[2]); }

engine::Routine MRS_Manager::DelayManager(const Channel& channel) {
    const PauseSettings first = channel.settings(*this);
    if (first.startDelay) {
        if (first.ignoreTimeScale) co_await engine::WaitRealtime(first.startDelayValue);
        else co_await engine::Wait(first.startDelayValue);
    }
    (this->*channel.handler)();
    // Read again because the start delay may have taken time: changes made to the settings
    // meanwhile count for the pauses. From here on the copy stays fixed.
    const PauseSettings s = channel.settings(*this);
    // Pauses only delay repeats, and a motion on real time gets none.
    if ((!s.fixDelay && !s.randomDelay) || s.ignoreTimeScale) co_return;
    while (this->*channel.canRun) {
        // A reference to the member, not a copy of the handle, so a tween collected during the
        // wait below is seen afterwards.
        engine::Ref<engine::Tween>& tween = this->*channel.tween;
        // Fixed is tried first, but a fixed pause of 0 does not block the random branch when both
        // flags are on.
        if (s.fixDelay && s.fixDelayValue > 0.0f) {
            // Once, after the tween has begun: the library reads the delay before every repeat.
            co_await engine::Wait(0.05);
            if (tween) tween->delay = s.fixDelayValue;
            this->*channel.canRun = false;
        } else if (s.randomDelay && s.minDelayValue >= 0.0f && s.maxDelayValue > 0.0f) {
            // While there is no tween yet, nothing is drawn and the loop tries again on the next
            // frame.
            if (this->*channel.setDelay && tween) {
                this->*channel.setDelay = false;
                // With limits 1 and 2 the draw is from 1 to 2.01. If it gives 1.5 and the run
                // takes 3 seconds, the next pause is drawn after 4.5 seconds.
                const float pause = engine::Random::Range(s.minDelayValue, s.maxDelayValue + 0.01f);
                tween->delay = pause;
                // One cycle: the pause before the repeat, then the run itself.
                co_await engine::Wait(pause + s.runTime);
                this->*channel.setDelay = true;
            }
        } else {
            // No usable pause length, such as a random maximum of 0, so the loop ends after this
            // pass.
            this->*channel.canRun = false;
        }
        // Gives up the frame on every pass; without it, a random pause with no tween would loop
        // forever without yielding.
        co_await engine::NextFrame();
    }
}
