#pragma once
// The first screen's vector art drawn by the browser's own SVG renderer, which is native code
// and many times faster than the rasteriser compiled into the program. The page decodes the
// first screen's pictures as images while the program downloads and compiles (files.js);
// once one is decoded, drawing it at a size and reading its pixels back is immediate.
#include <SDL.h>

#include <string>

namespace app {

// The picture `name` (<folder>/<name>.svg, unchanged by any colour) at width x height, in the
// canvas's byte order (SDL_PIXELFORMAT_ABGR8888), drawn by the page; null when the page has no decoded copy of it or
// cannot draw it so (its placement in the box is one the page does not follow), and the
// program's own rasteriser draws it.
SDL_Surface* PagePicture(const std::string& folder, const std::string& name, int width, int height);

}  // namespace app
