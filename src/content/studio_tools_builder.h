#pragma once
// Puts the studio's own tools into a look scene: the column of round tools beside the
// model (photo, dice, wardrobe, undo, redo), a photo control on the level-complete panel,
// the wardrobe of six outfit slots, the photo notice, the try-on tag, and a long press on
// every item button of the strips.
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "studio/studio_tools.h"

namespace content {

struct StudioToolsPlaces {
    engine::Behaviour& look;              // the look-scene controller, a StudioLook
    engine::GameObject& root;             // the controller's object
    engine::GameObject& controls;         // the item area: the tools show and hide with it
    engine::GameObject& levelComplete;    // the panel after a battle or a finish
    engine::GameObject& model;            // the player's model
};

StudioTools& BuildStudioTools(const StudioToolsPlaces& places);

}  // namespace content
