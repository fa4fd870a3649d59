#pragma once
// The loading bar shown on the way to another scene: two images fill together over six
// seconds of scaled time, and the frame after they show full the named scene replaces the
// current one. The main menu, the look selection and the look scenes run it on their own
// images; it ignores the engine's loading progress on purpose, so every load looks alike.
#include <string>

#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

class LoadingBar {
public:
    static constexpr float kFillSeconds = 6.0f;

    // Start it with the owner's StartRoutine (or await it inside the owner's own sequence).
    // `fillBar` drives the sequence; `charfillbar` only follows it. A second run on the same
    // images restarts the bar from empty.
    static engine::Routine Run(engine::Ref<engine::Image> fillBar, engine::Ref<engine::Image> charfillbar,
                               std::string sceneName);
};
