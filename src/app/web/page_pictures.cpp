#include "app/web/page_pictures.h"

#include <emscripten.h>

#include "core/item_details.h"

// Fills `pixels` (width x height, four bytes each in R G B A order, straight alpha) with the
// page's drawing of the file at `path`; 0 when the page has none ready.
EM_JS(int, dressup_page_picture, (const char* path, int width, int height, void* pixels), {
  var files = window.dressupFiles;
  var drawn = files && files.drawPicture ? files.drawPicture(UTF8ToString(path), width, height) : null;
  if (!drawn || drawn.length !== width * height * 4) return 0;
  HEAPU8.set(drawn, pixels);
  return 1;
});

namespace app {

SDL_Surface* PagePicture(const std::string& folder, const std::string& name, int width, int height) {
    // A recoloured item is made from the file's text by the program: the page has only the file.
    if (!ItemDetails::Split(name).colour.empty()) return nullptr;
    SDL_Surface* straight = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!straight) return nullptr;
    const std::string path = folder + "/" + name + ".svg";
    SDL_Surface* surface = nullptr;
    if (straight->pitch == width * 4 && dressup_page_picture(path.c_str(), width, height, straight->pixels))
        surface = SDL_ConvertSurfaceFormat(straight, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(straight);
    return surface;
}

}  // namespace app
