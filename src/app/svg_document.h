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

private:
    std::string head_;  // text before the root element's attributes, "<svg" included
    std::string attributes_;  // the root element's other attributes
    std::string tail_;  // from the end of the root element's attributes on
    glm::vec2 natural_{0.0f};
};

}  // namespace app
