/*
 * Turns each pixel's centre into a place t along the gradient line and looks up the colour there
 * among the stops. Paint works out the change of t per pixel once, and where t stays the same
 * across a row, one lookup fills it. At reads the first stop unasked, so Paint turns away an empty
 * list before calling it.
 */
#include "app/svg_backdrop.h"

#include <algorithm>
#include <cmath>

namespace app {

std::uint32_t SvgBackdrop::At(float t) const {
    auto pack = [](glm::vec3 c) {
        auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
        return 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    };
    if (t <= stops.front().offset) return pack(stops.front().colour);
    // Needs stops in rising offset: the first at or past t closes the interval. With stops at 0,
    // 0.5 and 1, t = 0.75 mixes the last two half and half.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& a = stops[i - 1];
        const Stop& b = stops[i];
        if (t > b.offset) continue;
        const float span = b.offset - a.offset;
        return pack(span > 0.0f ? glm::mix(a.colour, b.colour, (t - a.offset) / span) : b.colour);
    }
    return pack(stops.back().colour);
}

void SvgBackdrop::Paint(std::uint32_t* pixels, int pitch, int width, int height, int top, int rows) const {
    if (stops.empty() || width <= 0 || height <= 0) return;
    // The gradient's place at a pixel's centre, as a fraction of the way from `from` to `to`.
    const glm::vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    // Without a direction (from equals to) the step is zero and every pixel takes At(0).
    const glm::vec2 step = length2 > 0.0f ? along / length2 : glm::vec2(0.0f);
    const float perX = step.x / static_cast<float>(width);
    const float perY = step.y / static_cast<float>(height);
    for (int row = 0; row < rows; ++row) {
        std::uint32_t* line = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
        const float y = static_cast<float>(top + row) + 0.5f;
        const float base = (y * perY) - glm::dot(from, step) + 0.5f * perX;
        if (perX == 0.0f) {
            std::fill(line, line + width, At(base));
            continue;
        }
        for (int x = 0; x < width; ++x) line[x] = At(base + static_cast<float>(x) * perX);
    }
}

}  // namespace app
