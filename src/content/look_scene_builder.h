#pragma once
// Puts a look scene together from the look's definition (content/look_scene_builder.cpp),
// and names every picture it uses.
#include <string>
#include <vector>

#include "core/look_definition.h"
#include "platform/engine/scene.h"

namespace content {

void BuildLookScene(engine::Scene& scene, const LookDefinition& look);

// The names of every picture a look's scene uses.
std::vector<std::string> LookSpriteNames(const LookDefinition& look);

}  // namespace content
