#include "app/web/web_fonts.h"

#include <SDL.h>
#include <emscripten.h>

#include "app/later_files.h"
#include "app/sdl/font_chain.h"

namespace app {
namespace {
// Where the page puts the typefaces that come after the start (src/app/web/file_groups.json).
constexpr const char* kWholeDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDevanagari = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
constexpr const char* kDevanagariGroup = "devanagari";

bool devanagari(char32_t c) { return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF); }
}  // namespace

void InstallPageFonts() {
    FontChain::coming = [](char32_t c) {
        if (!devanagari(c)) return FileComing(kWholeDejaVu);
        // Only a player who reads or types Hindi downloads its typefaces.
        EM_ASM({ if (window.dressupFiles) window.dressupFiles.request(UTF8ToString($0)); }, kDevanagariGroup);
        return FileComing(kDevanagari);
    };
}

}  // namespace app

// The page put typefaces in place: the labels are drawn again with their letters, and the page,
// which may be resting on a still screen, draws them.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_fonts_arrived() {
    ++app::FontChain::arrivals;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
}
