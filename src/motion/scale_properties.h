/*
 * A plain record of settings read by other code. Two handlers keep the fixed and the random start
 * delay apart: turning to one clears the flag of the other. Nothing else ties the fields together,
 * so code that sets the flags directly has to keep that rule itself.
 */
#pragma once
// Editor settings of the automatic scaling of an MRS_Manager.
#include <glm/glm.hpp>

#include "motion/motion_types.h"

struct ScaleProperties {
    enum class ScaleNow { no = 0, yes = 1 };

    ScaleNow scaleNow = ScaleNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    bool fromTo = false;
    glm::vec3 scaleFrom{0.0f};
    glm::vec3 scaleTo{0.0f};
    float scaleTime = 0.0f;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool startDelay = false;
    float startScaleDelay = 0.0f;
    bool fixScaleDelay = false;
    float fixScaleDelayValue = 0.0f;
    bool randomScaleDelay = false;
    float minScaleDelayValue = 0.0f;
    float maxScaleDelayValue = 0.0f;
    bool isPingPong = false;

    void OnFixChange() { randomScaleDelay = false; }
    void OnRandomChange() { fixScaleDelay = false; }
};
