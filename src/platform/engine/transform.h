#pragma once
// Position, rotation (Euler angles in degrees) and scale of a scene object relative to its
// parent; world values are derived through the chain of parents.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::quat rotation() const;  // world rotation

    glm::vec3 position() const;  // world position
    void SetPosition(const glm::vec3& world);
    glm::vec3 eulerAngles() const;  // world rotation as Euler angles
    void SetEulerAngles(const glm::vec3& world);
    glm::vec3 lossyScale() const;
    // Rotates by the given Euler angles (degrees) about the object's own axes.
    void Rotate(const glm::vec3& euler);

private:
    GameObject& owner_;
};

}  // namespace engine
