/*
 * Derives world position, rotation and scale by recursing up the parents on each call. Nothing is
 * cached, so a change to a parent's local values shows in the next read of its children. The
 * setters go the other way: they take a world value, undo the parent's part and store the local
 * remainder.
 */
#include "platform/engine/transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <cmath>

#include "platform/engine/game_object.h"

namespace engine {
namespace {
glm::quat fromEuler(const glm::vec3& degrees) {
    // Most objects of a canvas are not turned at all; they need no trigonometry.
    if (degrees == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // z, then x, then y: the order in which a turn is read in a 2D-first canvas.
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
glm::vec3 toEuler(const glm::quat& q) {
    // The inverse of fromEuler: the same y, x, z order.
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    glm::vec3 e = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Rounding noise is cleared first, or -0.00001 would turn into almost 360 in the next
        // step; a real -90 becomes 270.
        if (std::abs(e[i]) < 1e-4f) e[i] = 0.0f;
        if (e[i] < 0.0f) e[i] += 360.0f;
    }
    return e;
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    if (localEulerAngles != glm::vec3(0.0f)) m *= glm::mat4_cast(fromEuler(localEulerAngles));
    return glm::scale(m, localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
    const Transform* p = parent();
    // The local matrix stands on the right, so a point is placed in the parent's space before the
    // parent's own matrix applies.
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    const glm::quat local = fromEuler(localEulerAngles);
    return p ? p->rotation() * local : local;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    // The object's own rotation and scale do not move its origin, so only the parent's matrix is
    // needed.
    return p ? glm::vec3(p->localToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    localPosition = p ? glm::vec3(glm::affineInverse(p->localToWorldMatrix()) * glm::vec4(world, 1.0f)) : world;
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }

void Transform::SetEulerAngles(const glm::vec3& world) {
    const Transform* p = parent();
    // Cancels the parent's turn: under a parent turned 30 degrees about z, a world angle of 90 is
    // stored as about 60.
    localEulerAngles = p ? toEuler(glm::inverse(p->rotation()) * fromEuler(world)) : world;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies axis by axis and leaves out any rotation between the levels.
    return p ? p->lossyScale() * localScale : localScale;
}

void Transform::Rotate(const glm::vec3& euler) { localEulerAngles += euler; }

}  // namespace engine
