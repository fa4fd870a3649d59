#pragma once
// A drawing's backdrop: an opaque rectangle under everything, covering the whole drawing, in
// one colour or a linear gradient. The general rasteriser spends most of a full-screen
// picture's time on it (every pixel covered and blended, several times over); here it is
// painted straight into the pixels, and only what lies on it is left to the rasteriser.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace app {

class SvgBackdrop {
public:
    struct Stop {
        float offset = 0.0f;
        glm::vec3 colour{0.0f};  // 0..255 a channel
    };
    // From the drawing's start (0, 0) to its end (1, 1), as the gradient's x1 y1 x2 y2 are;
    // one stop: a single colour.
    glm::vec2 from{0.0f}, to{0.0f, 1.0f};
    std::vector<Stop> stops;

    // Rows top .. top + rows of the backdrop drawn at width x height, into 0xAARRGGBB pixels
    // (`pitch` pixels a row).
    void Paint(std::uint32_t* pixels, int pitch, int width, int height, int top, int rows) const;

private:
    std::uint32_t At(float t) const;
};

}  // namespace app
