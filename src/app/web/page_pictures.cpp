#include "app/web/page_pictures.h"

#include <emscripten.h>

#include "core/item_details.h"

// Fills `pixels` (width x height, in the renderer's order: each pixel one 32-bit word A R G B,
// straight alpha) with the page's drawing of the file at `path`; 0 when the page has none ready.
EM_JS(int, dressup_page_picture, (const char* path, int width, int height, void* pixels), {
  var files = window.dressupFiles;
  var drawn = files && files.drawPicture ? files.drawPicture(UTF8ToString(path), width, height) : null;
  if (!drawn || drawn.length !== width * height * 4) return 0;
  // The canvas gives bytes R G B A, which as little-endian words are A B G R: red and blue trade places.
  var from = new Uint32Array(drawn.buffer, drawn.byteOffset, width * height);
  var to = new Uint32Array(HEAPU8.buffer, pixels, width * height);
  for (var i = 0; i < from.length; ++i) {
    var v = from[i];
    to[i] = (v & 0xff00ff00) | ((v & 0xff) << 16) | ((v >>> 16) & 0xff);
  }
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (surface->pitch != width * 4 || !dressup_page_picture(path.c_str(), width, height, surface->pixels)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace app
