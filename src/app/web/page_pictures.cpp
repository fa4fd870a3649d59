#include "app/web/page_pictures.h"

#include <emscripten.h>

#include "core/item_details.h"

// Fills `pixels` (width x height, bytes R G B A with straight alpha, as the page's canvas gives
// them) with the page's drawing of the file at `path`; 0 when the page has none ready.
EM_JS(int, dressup_page_picture, (const char* path, int width, int height, void* pixels), {
  var files = window.dressupFiles;
  var drawn = files && files.drawPicture ? files.drawPicture(UTF8ToString(path), width, height) : null;
  if (!drawn || drawn.length !== width * height * 4) return 0;
  HEAPU8.set(drawn, pixels);
  return 1;
});

// Whether the page holds a decoded copy of the file at `path`, ready to be drawn.
EM_JS(int, dressup_page_has_picture, (const char* path), {
  var files = window.dressupFiles;
  return files && files.hasPicture && files.hasPicture(UTF8ToString(path)) ? 1 : 0;
});

namespace app {

SDL_Surface* PagePicture(const std::string& folder, const std::string& name, int width, int height) {
    // A recoloured item is made from the file's text by the program: the page has only the file.
    if (!ItemDetails::Split(name).colour.empty()) return nullptr;
    // Asked first: most pictures are the program's to draw, and a surface is a screenful of
    // memory set to zero.
    const std::string path = folder + "/" + name + ".svg";
    if (!dressup_page_has_picture(path.c_str())) return nullptr;
    // In the canvas's own byte order, which the renderer takes as it is: a copy, no reordering.
    // Every pixel is written by the page, so the memory is not set to zero first (a screenful).
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    void* pixels = SDL_malloc(bytes);
    SDL_Surface* surface = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                                       SDL_PIXELFORMAT_ABGR8888)
                                  : nullptr;
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~SDL_PREALLOC;  // the surface owns its pixels: SDL_FreeSurface frees them
    if (!dressup_page_picture(path.c_str(), width, height, surface->pixels)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace app
