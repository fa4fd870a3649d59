#pragma once
// Draws the full-screen test advert over the game while one shows; says whether one did.
#include "app/letterbox.h"
#include "app/sdl/canvas_painter.h"

namespace app {

bool PaintAdvertCover(CanvasPainter& painter, const Letterbox& box);

}  // namespace app
