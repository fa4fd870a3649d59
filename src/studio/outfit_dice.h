#pragma once
// The dice: the model dressed in a random set of the player's unlocked items, one in every
// category of the look, each put on through the look's own put-on step, so that the ranks,
// readiness flags, the ready control and the look's rules (a layer that hides another)
// behave as if the player had chosen them. The categories are put on in a random order, so
// either of two items that hide each other may end up worn. Uses the engine's one seeded
// generator: the same seed rolls the same outfits.
#include "studio/studio_look.h"

void DressAtRandom(StudioLook& look);
