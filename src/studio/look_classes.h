#pragma once
// The controller class of each look: adds the component of the look `definition` names to
// an object. A look's class is the one its entry in src/core/looks/looks.json names.
#include "core/look_definition.h"
#include "platform/engine/game_object.h"
#include "studio/look_scene_core.h"

// The look's controller, added to `object`; a definition no class names is a fault of the
// build, reported as a missing reference.
LookSceneCore& AddLookController(engine::GameObject& object, const LookDefinition& definition);
