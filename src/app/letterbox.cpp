/*
 * Fits the canvas into a window at the largest scale that shows it whole, centred, and converts
 * points both ways. Canvas points count from the middle with y up, pixels from the top left with y
 * down, so each conversion flips y.
 */
#include "app/letterbox.h"

#include <algorithm>

namespace app {

Letterbox::Letterbox(int pixelWidth, int pixelHeight) {
    // At least 1 pixel, so that the scale stays above 0 and ToCanvas does not divide by 0.
    const float w = static_cast<float>(std::max(pixelWidth, 1));
    const float h = static_cast<float>(std::max(pixelHeight, 1));
    scale_ = std::min(w / kCanvasWidth, h / kCanvasHeight);
    origin_ = {(w - kCanvasWidth * scale_) * 0.5f, (h - kCanvasHeight * scale_) * 0.5f};
}

PixelRect Letterbox::viewport() const { return {origin_.x, origin_.y, kCanvasWidth * scale_, kCanvasHeight * scale_}; }

glm::vec2 Letterbox::ToPixel(glm::vec2 p) const {
    return {origin_.x + (p.x + kCanvasWidth * 0.5f) * scale_, origin_.y + (kCanvasHeight * 0.5f - p.y) * scale_};
}

glm::vec2 Letterbox::ToCanvas(glm::vec2 pixel) const {
    return {(pixel.x - origin_.x) / scale_ - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (pixel.y - origin_.y) / scale_};
}

PixelRect Letterbox::ToPixel(const engine::CanvasRect& r) const {
    const glm::vec2 topLeft = ToPixel({r.centre.x - r.half.x, r.centre.y + r.half.y});
    return {topLeft.x, topLeft.y, r.half.x * 2.0f * scale_, r.half.y * 2.0f * scale_};
}

}  // namespace app
