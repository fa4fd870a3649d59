#pragma once
// A pulse: the object shrinks to 90 % of its size and grows back, over and over, optionally
// resting between pulses.
#include <glm/glm.hpp>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

class ScalePingPong : public engine::Behaviour {
public:
    float MoveSpeed = 0.5f;  // scale change per second, as a distance between scale vectors
    bool canWait = false;
    float waitTime = 0.0f;  // real seconds
    glm::vec3 InitialScale{1.0f};
    glm::vec3 TargetScale{1.0f};
    bool isUp = false;
    bool canScale = false;

protected:
    void Start() override;
    void Update() override;
    Pace UpdatePace() const override { return Pace::Decorates; }

private:
    void Pulse();
    engine::Routine Rest();
};
