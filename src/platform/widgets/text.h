#pragma once
// A text label. Labels let presses through to what lies under them unless raycastTarget is set.
#include <string>

#include "platform/widgets/graphic.h"

namespace engine {

enum class TextAnchor { Left, Center, Right };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::Center;
};

}  // namespace engine
