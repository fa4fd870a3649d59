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

std::optional<PixelBox> FrameDamage::Next(std::vector<Footprint> frame, const PixelBox& canvas) {
    std::optional<PixelBox> damage;
    if (known_ && canvas == canvas_ && frame.size() == last_.size()) {
        PixelBox changed;
        for (std::size_t i = 0; i < frame.size(); ++i)
            if (frame[i].digest != last_[i].digest || !(frame[i].box == last_[i].box))
                changed = changed.Union(last_[i].box).Union(frame[i].box);
        changed = changed.Intersect(canvas);
        if (static_cast<double>(changed.area()) <= kWholeShare * static_cast<double>(canvas.area())) damage = changed;
    }
    last_ = std::move(frame);
    canvas_ = canvas;
    known_ = true;
    return damage;
}

}  // namespace app
