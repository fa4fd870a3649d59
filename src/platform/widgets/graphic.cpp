/*
 * Works out the rectangle a widget covers on the canvas, with its position and size both scaled by
 * depth.
 */
#include "platform/widgets/graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace engine {

float DepthFactor(float z) {
    // A viewer 1000 units in front of the canvas: z = -500 draws twice as large.
    constexpr float kViewer = 1000.0f;
    // The floor of 50 keeps the divisor positive for a z of -1000 or less and caps the enlargement
    // at 20 times.
    return kViewer / std::max(kViewer + z, 50.0f);
}

CanvasRect RectOf(const Widget& widget) {
    const Transform& t = widget.transform();
    const glm::vec3 world = t.position();
    const glm::vec3 scale = t.lossyScale();
    const float depth = DepthFactor(world.z);
    CanvasRect r;
    r.centre = glm::vec2(world.x, world.y) * depth;
    // A mirrored object has a negative scale; without abs its half extents would be negative and
    // Contains would reject every point.
    r.half = glm::abs(glm::vec2(scale.x, scale.y)) * widget.size * 0.5f * depth;
    r.rotation = t.eulerAngles().z;
    return r;
}

bool CanvasRect::Contains(glm::vec2 p) const {
    const glm::vec2 d = glm::abs(p - centre);
    return d.x <= half.x && d.y <= half.y;
}

}  // namespace engine
