#pragma once
// A picture on the canvas. A filled image shows only the left `fillAmount` part of itself
// (kept within 0..1), as loading bars and timers do.
#include "platform/widgets/graphic.h"
#include "platform/widgets/sprite.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;
    bool preserveAspect = false;
    // Draws the icon of its picture (IconOf) instead of the picture itself: an item button
    // shows the item a model wears, drawn for the strip.
    bool showsIcon = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
