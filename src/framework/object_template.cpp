/*
 * Creates the named object first, then has `build` fill it; an empty `build` throws
 * std::bad_function_call.
 */
#include "framework/object_template.h"

engine::GameObject& ObjectTemplate::Instantiate(engine::Scene& scene) const {
    engine::GameObject& copy = scene.CreateObject(name + "(Clone)");
    build(copy);
    return copy;
}
