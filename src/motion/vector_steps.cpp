/*
 * Compares squared lengths, so that a square root is taken only for a real step.
 */
#include "motion/vector_steps.h"

bool SameVector(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 9.99999944e-11f;
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 d = target - current;
    const float squared = glm::dot(d, d);
    // Equal points return here, before the division by a zero length. A negative maxDistance never
    // lands and moves away from the target.
    if (squared == 0.0f || (maxDistance >= 0.0f && squared <= maxDistance * maxDistance)) return target;
    return current + d / std::sqrt(squared) * maxDistance;
}
