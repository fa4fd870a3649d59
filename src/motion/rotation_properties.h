/*
 * Plain data that MRS_Manager reads when it starts the turn and again once the start delay is
 * over.
 */
#pragma once
// Editor settings of the automatic turn of an MRS_Manager.
#include <glm/glm.hpp>

#include "motion/motion_types.h"

struct RotationProperties {
    enum class RotateNow { no = 0, yes = 1 };
    // angle: turn to rotationAngle degrees; rotations: rotationAngle counts whole turns.
    enum class RotationType { angle = 0, rotations = 1 };

    RotateNow rotateNow = RotateNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    RotationType rotationType = RotationType::angle;
    glm::vec3 rotationAngle{0.0f};
    float rotationTime = 0.0f;
    bool isLocal = false;
    // Also makes the start delay run on real time and turns off the pauses between repeats.
    bool ignoreTimeScale = false;
    bool startDelay = false;
    float startRotationDelay = 0.0f;
    bool fixRotationDelay = false;
    float fixRotationDelayValue = 0.0f;
    bool randomRotationDelay = false;
    // Random pauses need a minimum of at least 0 and a maximum above 0.
    float minRotationDelayValue = 0.0f;
    float maxRotationDelayValue = 0.0f;
    bool isStyleChanged = false;
    bool isFixOrRandomRotation = false;
    bool isLoop = false;

    // Each hook clears the other flag, so at most one kind of pause stays on.
    void OnFixChange() { randomRotationDelay = false; }
    void OnRandomChange() { fixRotationDelay = false; }
};
