#pragma once
// The focus ring of key and controller play, drawn over the game (and over the test advert).
#include "app/letterbox.h"
#include "app/sdl/canvas_painter.h"

namespace app {

// Whether a ring was drawn (there is a focused control).
bool PaintFocusRing(CanvasPainter& painter, const Letterbox& letterbox);

}  // namespace app
