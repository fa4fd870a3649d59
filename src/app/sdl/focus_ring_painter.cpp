#include "app/sdl/focus_ring_painter.h"

#include <algorithm>
#include <string>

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
// The focused control's note on a band just outside the ring: above it, or below a control
// at the top of the screen; kept within the canvas.
void PaintNote(CanvasPainter& p, const Letterbox& box, const engine::CanvasRect& ring, engine::Color backing) {
    const std::string note = engine::Focus::Note();
    if (note.empty()) return;
    constexpr float kNoteHalfHeight = 36.0f, kNoteFont = 40.0f, kMaxHalfWidth = 500.0f;
    const float halfWidth = std::min(kMaxHalfWidth, 30.0f + 12.0f * static_cast<float>(note.size()));
    const float reach = ring.half.y + kGap + kWidth + kEdge + kNoteHalfHeight + 6.0f;
    const bool above = ring.centre.y + reach + kNoteHalfHeight < 960.0f;
    const glm::vec2 centre{std::clamp(ring.centre.x, -540.0f + halfWidth, 540.0f - halfWidth),
                           ring.centre.y + (above ? reach : -reach)};
    const engine::CanvasRect band{centre, {halfWidth, kNoteHalfHeight}, 0};
    p.FillRect(box, band, backing);
    p.DrawLabel(box, band, note, kNoteFont, true, {1.0f, 0.84f, 0.2f, 1.0f});
}
}  // namespace

bool PaintFocusRing(CanvasPainter& painter, const Letterbox& letterbox) {
    const auto ring = engine::Focus::Ring();
    if (!ring) return false;
    const glm::vec2 inner = ring->half + glm::vec2(kGap);
    const engine::Color dark{0.12f, 0.05f, 0.2f, 0.9f};
    frame(painter, letterbox, ring->centre, inner - glm::vec2(kEdge), kEdge, dark);
    frame(painter, letterbox, ring->centre, inner, kWidth, {1.0f, 0.84f, 0.2f, 1.0f});
    frame(painter, letterbox, ring->centre, inner + glm::vec2(kWidth), kEdge, dark);
    PaintNote(painter, letterbox, *ring, dark);
    return true;
}

}  // namespace app
