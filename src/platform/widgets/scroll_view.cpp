/*
 * Moves a content object along one axis inside a viewport and keeps its offset within the span of
 * its children. ScrollIntoView works out a delta and hands it to Scroll, which adds it to the
 * content's local position and then clamps. The span is measured again on each clamp, so children
 * added, hidden or resized count from the next scroll.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <limits>

#include "platform/engine/game_object.h"

namespace engine {
namespace {
// The span of the content's children along one axis, in the content's own units.
std::pair<float, float> extent(const GameObject& content, int axis) {
    // Inverted limits mark an empty span: with no active child lo stays above hi, and the test
    // after the loop turns that into zero length.
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const auto& ch : content.children()) {
        if (!ch->activeSelf()) continue;
        const Widget* w = ch->GetComponent<Widget>();
        // The absolute value keeps the half size positive for a mirrored child: 200 wide at scale
        // -0.5 gives 50. A child without a widget counts as a point.
        const float half = w ? w->size[axis] * 0.5f * std::abs(ch->transform.localScale[axis]) : 0.0f;
        lo = std::min(lo, ch->transform.localPosition[axis] - half);
        hi = std::max(hi, ch->transform.localPosition[axis] + half);
    }
    if (lo > hi) return {0.0f, 0.0f};
    return {lo, hi};
}
}  // namespace

void ScrollView::Scroll(glm::vec2 delta) {
    if (!content) return;
    const int axis = horizontal ? 0 : 1;
    content->transform.localPosition[axis] += delta[axis];
    Clamp();
}

// Needs a content object: Scroll checks for one before calling.
void ScrollView::Clamp() {
    const int axis = horizontal ? 0 : 1;
    auto [lo, hi] = extent(*content, axis);
    const float view = size[axis] * 0.5f;
    float& offset = content->transform.localPosition[axis];
    // Content smaller than the view rests at its start; larger content may not leave a gap.
    const float maxOffset = horizontal ? -view - lo : view - lo;
    const float minOffset = horizontal ? view - hi : -view - hi;
    // With view 500 and children from -100 to 1900, the offset stays between -1400 (end at the
    // right edge) and -400 (start at the left edge).
    if (horizontal) {
        if (hi - lo <= 2 * view) offset = maxOffset;
        else offset = std::clamp(offset, minOffset, maxOffset);
    } else {
        // Vertical lists start at the top: their first child is the highest.
        const float top = view - hi;
        // Moving down a list raises the offset: with view 400 and children from -1900 to 100 it
        // runs from 300 to 1500.
        const float bottom = -view - lo;
        if (hi - lo <= 2 * view) offset = top;
        else offset = std::clamp(offset, top, bottom);
    }
}

void ScrollView::ScrollIntoView(const GameObject& target) {
    if (!content) return;
    const Widget* w = target.GetComponent<Widget>();
    if (!w) return;
    const int axis = horizontal ? 0 : 1;
    const CanvasRect view = RectOf(*this);
    const CanvasRect r = RectOf(*w);
    float shift = 0.0f;
    // The left or lower edge is tested first, so a target that sticks out on both sides is aligned
    // by that edge.
    if (r.centre[axis] - r.half[axis] < view.centre[axis] - view.half[axis])
        shift = (view.centre[axis] - view.half[axis]) - (r.centre[axis] - r.half[axis]);
    else if (r.centre[axis] + r.half[axis] > view.centre[axis] + view.half[axis])
        shift = (view.centre[axis] + view.half[axis]) - (r.centre[axis] + r.half[axis]);
    // The shift is in canvas units, the offset in local ones: a target 200 past the far edge at
    // scale 0.5 needs a delta of -400. A zero scale skips the division.
    const float scale = transform().lossyScale()[axis] * DepthFactor(transform().position().z);
    glm::vec2 delta(0.0f);
    delta[axis] = scale != 0.0f ? shift / scale : shift;
    Scroll(delta);
}

bool ScrollView::Shows(glm::vec2 canvasPoint) const { return RectOf(*this).Contains(canvasPoint); }

}  // namespace engine
