#pragma once
// A viewport that clips its content and scrolls it along one axis when dragged. The
// content object's local position is the scroll offset; the content's extent is the span
// of its children's rectangles.
#include "platform/widgets/graphic.h"
#include "platform/engine/ref.h"

namespace engine {

class GameObject;

class ScrollView : public Widget {
public:
    Ref<GameObject> content;
    bool horizontal = true;

    // Moves the content by `delta` canvas units along the axis, kept within its extent.
    void Scroll(glm::vec2 delta);
    // Scrolls so that `target` (a descendant of the content) is fully inside the viewport.
    void ScrollIntoView(const GameObject& target);
    // Whether a canvas point lies inside the viewport.
    bool Shows(glm::vec2 canvasPoint) const;

private:
    void Clamp();
};

}  // namespace engine
