#include "app/sdl/focus_ring_painter.h"

#include "platform/input/focus.h"

namespace app {
namespace {
constexpr float kGap = 10.0f;    // between the control and the ring
constexpr float kWidth = 12.0f;  // the bright band
constexpr float kEdge = 4.0f;    // the dark line either side, so the ring shows on any picture

// A frame of `width` round the rectangle of half extents `half` about `centre`.
void frame(CanvasPainter& p, const Letterbox& box, glm::vec2 centre, glm::vec2 half, float width, engine::Color c) {
    const glm::vec2 outer = half + glm::vec2(width);
    p.FillRect(box, {centre + glm::vec2(0, half.y + width * 0.5f), {outer.x, width * 0.5f}, 0}, c);
    p.FillRect(box, {centre - glm::vec2(0, half.y + width * 0.5f), {outer.x, width * 0.5f}, 0}, c);
    p.FillRect(box, {centre + glm::vec2(half.x + width * 0.5f, 0), {width * 0.5f, half.y}, 0}, c);
    p.FillRect(box, {centre - glm::vec2(half.x + width * 0.5f, 0), {width * 0.5f, half.y}, 0}, c);
}
}  // namespace

void PaintFocusRing(CanvasPainter& painter, const Letterbox& letterbox) {
    const auto ring = engine::Focus::Ring();
    if (!ring) return;
    const glm::vec2 inner = ring->half + glm::vec2(kGap);
    const engine::Color dark{0.12f, 0.05f, 0.2f, 0.9f};
    frame(painter, letterbox, ring->centre, inner - glm::vec2(kEdge), kEdge, dark);
    frame(painter, letterbox, ring->centre, inner, kWidth, {1.0f, 0.84f, 0.2f, 1.0f});
    frame(painter, letterbox, ring->centre, inner + glm::vec2(kWidth), kEdge, dark);
}

}  // namespace app
