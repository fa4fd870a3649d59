#pragma once
// The focus ring of key and controller play, drawn over the game (and over the test advert).
#include "app/letterbox.h"
#include "app/sdl/canvas_painter.h"

namespace app {

void PaintFocusRing(CanvasPainter& painter, const Letterbox& letterbox);

}  // namespace app
