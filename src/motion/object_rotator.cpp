/*
 * Each frame rebuilds the angles from those recorded at Start, so the other two axes stay fixed.
 */
#include "motion/object_rotator.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

void ObjectRotator::Start() { OriginalRotate = transform().localEulerAngles; }

void ObjectRotator::Update() {
    // The remainder keeps the sign: 350 + 20 gives 10, and -350 - 20 gives -10.
    rotateDegree = std::fmod(rotateDegree + RotarSpeed * engine::Time::deltaTime, 360.0f);
    glm::vec3 angles = OriginalRotate;
    const int axis = static_cast<int>(RotateAxis);
    if (axis >= 0 && axis < 3) angles[axis] = rotateDegree;
    transform().localEulerAngles = angles;
}
