/*
 * Walks the widgets in drawing order and turns each image or label that would show into a
 * DrawCommand. The checks on colour, text, fill and picture come before those that need the
 * widget's rectangle, and the first that fails drops the widget. The commands point at the live
 * widgets, so a list must not outlive them.
 */
#include "app/draw_list.h"

#include <cmath>

#include "app/letterbox.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"

namespace app {
namespace {
bool overlaps(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    // A turned rectangle reaches at most its half diagonal from its centre.
    const auto reach = [](const engine::CanvasRect& r) {
        // Half sizes 30 and 40 reach at most 50 each way at any angle. A turned rectangle may thus
        // be kept though it misses, but is not dropped while it shows.
        return r.rotation == 0.0f ? r.half : glm::vec2(glm::length(r.half));
    };
    const glm::vec2 d = glm::abs(a.centre - b.centre);
    const glm::vec2 span = reach(a) + reach(b);
    return d.x <= span.x && d.y <= span.y;
}

const engine::CanvasRect kScreen{{0.0f, 0.0f}, {kCanvasWidth * 0.5f, kCanvasHeight * 0.5f}, 0.0f};
}  // namespace

std::vector<DrawCommand> CollectDrawCommands() {
    std::vector<DrawCommand> list;
    engine::VisitDrawOrder([&](engine::Widget& w, const std::optional<engine::CanvasRect>& clip) {
        DrawCommand c;
        c.image = dynamic_cast<const engine::Image*>(&w);
        c.text = c.image ? nullptr : dynamic_cast<const engine::Text*>(&w);
        if (!c.image && !c.text) return;
        const engine::Graphic& g = c.image ? static_cast<const engine::Graphic&>(*c.image) : *c.text;
        if (g.color.a <= 0.0f) return;
        if (c.text && c.text->text.empty()) return;
        if (c.image && c.image->fillAmount() <= 0.0f) return;
        // An image without a picture is absent: it never shows as a blank rectangle.
        if (c.image && !c.image->sprite) return;
        if (c.image) c.picture = c.image->showsIcon ? engine::IconOf(c.image->sprite) : c.image->sprite;
        c.rect = engine::RectOf(w);
        if (c.rect.half.x <= 0.0f || c.rect.half.y <= 0.0f) return;
        if (!overlaps(c.rect, kScreen) || (clip && !overlaps(c.rect, *clip))) return;
        c.clip = clip;
        const glm::vec3 scale = w.transform().lossyScale();
        c.flipX = scale.x < 0.0f;
        c.flipY = scale.y < 0.0f;
        // Drawn height over own height: a half height of 75 for a size of 100 gives 1.5. Without a
        // height of its own the widget takes its transform's scale.
        c.scale = w.size.y > 0.0f ? c.rect.half.y * 2.0f / w.size.y : std::abs(scale.y);
        list.push_back(c);
    });
    return list;
}

}  // namespace app
