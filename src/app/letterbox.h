#pragma once
// The fit of the 1080 x 1920 portrait canvas into a window of any size: the largest
// centred rectangle of the canvas's shape, with bars on the two other sides. It maps
// pixels to canvas units (presses) and back (drawing).
#include <glm/glm.hpp>

#include "platform/widgets/graphic.h"

namespace app {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and extent, y down
};

class Letterbox {
public:
    Letterbox(int pixelWidth, int pixelHeight);

    // Pixels per canvas unit.
    float scale() const { return scale_; }
    // The canvas's area in the window.
    PixelRect viewport() const;

    glm::vec2 ToPixel(glm::vec2 canvasPoint) const;
    glm::vec2 ToCanvas(glm::vec2 pixel) const;
    // The axis-aligned pixel rectangle of a canvas rectangle (rotation left aside).
    PixelRect ToPixel(const engine::CanvasRect& rect) const;

private:
    float scale_ = 1.0f;
    glm::vec2 origin_{0.0f};  // pixel of the canvas's top-left corner
};

}  // namespace app
