#pragma once
// The one list of the game's looks, in the order of their cards on the look selection (a
// card's index is the look's place here). The scenes, the look selection, the backups, the
// save record, the sprite list and the art tools all read it.
#include <span>
#include <string_view>

#include "core/look_definition.h"

std::span<const LookDefinition* const> AllLooks();

// The look whose scene is `scene`, or none.
const LookDefinition* LookOfScene(std::string_view scene);
