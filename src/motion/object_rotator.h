#pragma once
// A spin: the object turns about one of its local axes at a constant speed (scaled time),
// starting from angle 0 on that axis.
#include <glm/glm.hpp>

#include "platform/engine/behaviour.h"

class ObjectRotator : public engine::Behaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Axis RotateAxis = Axis::X;
    float RotarSpeed = 0.0f;  // degrees per second; negative turns the other way
    float rotateDegree = 0.0f;
    glm::vec3 OriginalRotate{0.0f};

protected:
    void Start() override;
    void Update() override;
    Pace UpdatePace() const override { return Pace::Moves; }
};
