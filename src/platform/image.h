#pragma once
// A picture on the canvas. A filled image shows only the left `fillAmount` part of itself
// (kept within 0..1), as loading bars and timers do.
#include "platform/graphic.h"
#include "platform/sprite.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
