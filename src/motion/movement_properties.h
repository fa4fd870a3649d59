#pragma once
// Editor settings of the automatic movement of an MRS_Manager.
#include <glm/glm.hpp>

#include "motion/motion_types.h"

struct MovementProperties {
    enum class MoveNow { no = 0, yes = 1 };

    MoveNow moveNow = MoveNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    bool moveFrom = false;
    bool fromCurrentPosition = false;
    glm::vec3 moveFromPosition{0.0f};
    glm::vec3 moveToPosition{0.0f};
    float moveTime = 0.0f;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool startDelay = false;
    float startMoveDelay = 0.0f;
    bool fixMoveDelay = false;
    float fixMoveDelayValue = 0.0f;
    bool randomMoveDelay = false;
    float minMoveDelayValue = 0.0f;
    float maxMoveDelayValue = 0.0f;
    bool isInLoop = false;

    // Editor hooks: switching one kind of pause on switches the other off.
    void OnFixChange() { randomMoveDelay = false; }
    void OnRandomChange() { fixMoveDelay = false; }
};
