#pragma once
// The framework's background scene load: the next scene loads in the background while a
// label shows the progress in whole percent, and "100%" with a full bar once the load
// has reached 0.9, the point where only the switch to the new scene is left.
#include <string>

#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/widgets/text.h"

namespace framework {

struct LoadProgressView {
    engine::Ref<engine::Text> label;
    // Follows the progress on every frame, as the label does.
    engine::Ref<engine::Image> bar;
};

// Await it inside the owner's own sequence; it ends when the scene has loaded (the owner
// usually ends with the old scene first).
engine::Routine LoadSceneWithProgress(std::string sceneName, LoadProgressView view);

// "45%" for a progress of 0.45; "100%" from 0.9 on.
std::string ProgressText(float progress);

}  // namespace framework
