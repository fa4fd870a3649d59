#pragma once
// A vector picture's text, ready to be drawn at any pixel size: the root element's width and
// height are set to the size wanted (with the drawing's own coordinates kept in its viewBox),
// so that the rasteriser fills exactly that many pixels.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace app {

class SvgDocument {
public:
    // False when the text has no <svg> root element or no size.
    bool Parse(std::string text);
    // The drawing's own width and height (its viewBox, else its width and height).
    glm::vec2 naturalSize() const { return natural_; }
    std::string SizedText(int width, int height) const;
    // Whether the drawing stretches to any box (preserveAspectRatio="none").
    bool stretches() const { return stretches_; }
    // For a stretching drawing: the rows top .. top + rows of it drawn at width x height, alone.
    std::string BandText(int width, int height, int top, int rows) const;

private:
    std::string head_;  // text before the root element's attributes, "<svg" included
    std::string attributes_;  // the root element's other attributes
    std::string tail_;  // from the end of the root element's attributes on
    std::string Text(int width, int height, glm::vec4 view) const;

    glm::vec2 origin_{0.0f};  // the viewBox's corner
    glm::vec2 natural_{0.0f};
    bool stretches_ = false;
};

}  // namespace app
