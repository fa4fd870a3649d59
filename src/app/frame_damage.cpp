/*
 * Compares a frame's footprints with the last ones, position by position, and gathers the old and
 * new places of those that differ into boxes. The boxes do not overlap, so their areas add up
 * without counting a pixel twice. Next stores its frame for the following comparison, so it must
 * see the frames in the order they are drawn.
 */
#include "app/frame_damage.h"

#include <algorithm>

namespace app {

PixelBox PixelBox::Union(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelBox{} : r;
}

namespace {
// Adds `box` to boxes that stay apart: it takes in every box it touches.
void gather(std::vector<PixelBox>& boxes, PixelBox box) {
    // A merged box can reach boxes that the smaller one missed, so the search starts over after
    // each merge. It ends because each merge takes a box out of the list.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (it->Touches(box)) {
                box = box.Union(*it);
                boxes.erase(it);
                grew = true;
                break;
            }
    }
    boxes.push_back(box);
}
}  // namespace

std::optional<std::vector<PixelBox>> FrameDamage::Next(std::vector<Footprint> frame, const PixelBox& canvas) {
    std::optional<std::vector<PixelBox>> damage;
    if (known_ && canvas == canvas_ && frame.size() == last_.size()) {
        std::vector<PixelBox> boxes;
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (frame[i].digest == last_[i].digest && frame[i].box == last_[i].box) continue;
            // Both places count: what moved away must also be cleared from where it was.
            for (const PixelBox& b : {last_[i].box.Intersect(canvas), frame[i].box.Intersect(canvas)})
                if (!b.empty()) gather(boxes, b);
        }
        if (boxes.size() > kMostBoxes) {
            PixelBox all;
            for (const PixelBox& b : boxes) all = all.Union(b);
            boxes = {all};
        }
        long area = 0;
        for (const PixelBox& b : boxes) area += b.area();
        // On a canvas of 1000 pixels, damage of up to 600 stays in parts; above that the result
        // stays nullopt.
        if (static_cast<double>(area) <= kWholeShare * static_cast<double>(canvas.area())) damage = std::move(boxes);
    }
    last_ = std::move(frame);
    canvas_ = canvas;
    known_ = true;
    parts_ = damage;
    return damage;
}

}  // namespace app
