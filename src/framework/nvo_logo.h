#pragma once
// Marks the framework's logo; it has no settings and does nothing.
#include "platform/engine/behaviour.h"

class NVO_Logo : public engine::Behaviour {
public:
    NVO_Logo() { NoUpdateCalls(); }
};
