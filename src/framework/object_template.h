#pragma once
// A kind of object that a component makes copies of while the game runs (enemies, say):
// its name and the function that builds one. A template without a builder is absent.
#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

struct ObjectTemplate {
    std::string name;
    std::function<void(engine::GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
    // A new root object of `scene`, named as copies are: "<name>(Clone)".
    engine::GameObject& Instantiate(engine::Scene& scene) const;
};
