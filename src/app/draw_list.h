#pragma once
// What one frame draws: every shown image and label of the loaded scenes in drawing order
// (scene order, later siblings on top), with its place on the canvas and the viewport that
// clips it. Nothing fully transparent, fully clipped away or without a picture is listed.
#include <optional>
#include <vector>

#include "platform/widgets/graphic.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace app {

struct DrawCommand {
    const engine::Image* image = nullptr;  // one of the two is set
    const engine::Text* text = nullptr;
    engine::Sprite picture;  // what an image draws: its sprite, or the sprite's icon
    engine::CanvasRect rect;
    std::optional<engine::CanvasRect> clip;
    bool flipX = false;  // a negative scale mirrors the picture
    bool flipY = false;
    // Canvas units per unit of the widget's own size (parents' scales and depth).
    float scale = 1.0f;
};

std::vector<DrawCommand> CollectDrawCommands();

}  // namespace app
