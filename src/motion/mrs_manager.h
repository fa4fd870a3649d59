#pragma once
// Moves, turns and scales its own object through the tween library: by itself from its three
// settings records (when the object starts or each time it is enabled, with an optional start
// delay and fixed or random pauses between the repeats of a looping tween), or on command
// through Move.
#include <string>

#include <glm/glm.hpp>

#include "motion/movement_properties.h"
#include "motion/rotation_properties.h"
#include "motion/scale_properties.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween.h"

class MRS_Manager : public engine::Behaviour {
public:
    bool isOnEnable = false;
    MovementProperties movementProps;
    RotationProperties rotationProps;
    ScaleProperties scaleProps;

    bool canMove = false, canRorate = false, canScale = false;
    bool setMoveDelay = false, setRotationDelay = false, setScaleDelay = false;
    bool isSet = false;

    // Keys of the argument tables.
    const std::string xAxis = "x", yAxis = "y", zAxis = "z";
    const std::string easeType = "easetype";
    const std::string isLocal = "islocal";
    const std::string tweenTime = "time";
    const std::string loopType = "loopType";
    const std::string ignoreTimeScale = "ignoretimescale";

    engine::Ref<engine::Tween> moveTween, rotateTween, scaleTween;
    glm::vec3 tempPos{0.0f};

    // Slides the object to `targetPos` in `moveDelay` seconds (a duration, not a delay), with
    // the curve and loop of the movement settings. Returns at once.
    void Move(glm::vec3 targetPos, float moveDelay, bool _isLocal, bool ignoreTimeScale);

    void InitializeMove();
    void InitializeRotate();
    void InitializeScale();

    void MovementHandler();
    void ScaleHandler();

protected:
    void OnEnable() override;
    void Start() override;

private:
    struct Channel;
    static const Channel channels[3];

    void RotationHandler();
    engine::TweenArgs TargetArgs(const glm::vec3& target) const;
    void AddTiming(engine::TweenArgs& args, float time, bool local, bool realTime, EaseType curve, LoopType loop) const;
    void StartAutomaticMotions();
    void Initialize(const Channel& channel);
    void CollectTweens();
    glm::vec3 CurrentPosition() const;
    void PlaceAt(const glm::vec3& position);

    engine::Routine MovementDelayManager();
    engine::Routine RotationDelayManager();
    engine::Routine ScaleDelayManager();
    engine::Routine DelayManager(const Channel& channel);
};
