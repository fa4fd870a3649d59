#pragma once
// A position reset: each time the object is enabled again it goes back to the world position
// it had when it started (typically a scrolled strip of item buttons).
#include <glm/glm.hpp>

#include "platform/engine/behaviour.h"

class ScrollerManager : public engine::Behaviour {
public:
    glm::vec3 initialPosition{0.0f};

protected:
    void Start() override;
    // The first enabling comes before Start and finds nothing remembered yet.
    void OnEnable() override;
};
