#pragma once
// Widgets: components with a rectangle for layout, centred on their object (canvas units,
// 1080 x 1920, origin at the centre, y up). Graphics are drawn and can catch presses.
#include <glm/glm.hpp>

#include "platform/engine/behaviour.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

class Widget : public Behaviour {
public:
    Widget() { NoUpdateCalls(); }
    glm::vec2 size{100.0f, 100.0f};
};

// The on-screen rectangle of a widget: centre and half extents in canvas units, after the
// parents' scales and the depth effect of a negative z.
struct CanvasRect {
    glm::vec2 centre{0.0f};
    glm::vec2 half{0.0f};
    float rotation = 0.0f;  // degrees about z
    bool Contains(glm::vec2 p) const;
};
CanvasRect RectOf(const Widget& widget);
// How much larger a negative z draws an object (1 at z = 0).
float DepthFactor(float z);

class Graphic : public Widget {
public:
    Color color;
    bool raycastTarget = true;
};

}  // namespace engine
