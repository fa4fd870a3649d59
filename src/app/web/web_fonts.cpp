#include "app/web/web_fonts.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "app/sdl/font_chain.h"

namespace app {
namespace {
constexpr const char* kFolder = "/usr/share/fonts/truetype/noto";
constexpr const char* kFiles[] = {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"};
bool requested = false;
int pending = 0;

void arrived(const char*) {
    if (--pending > 0) return;
    ++FontChain::arrivals;
    // The page may be resting on a still screen: it is drawn again with the new letters.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
}

void failed(const char* file) {
    --pending;
    emscripten_log(EM_LOG_WARN, "The typeface %s could not be fetched; Hindi letters stay unshown", file);
}

bool devanagari(char32_t c) { return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF); }
}  // namespace

void InstallPageFonts() {
    FontChain::coming = [](char32_t c) {
        if (!devanagari(c)) return false;
        if (!requested) {
            requested = true;
            EM_ASM({ FS.mkdirTree(UTF8ToString($0)); }, kFolder);
            for (const char* name : kFiles) {
                ++pending;
                const std::string file = std::string(kFolder) + "/" + name;
                emscripten_async_wget((std::string("fonts/") + name).c_str(), file.c_str(), arrived, failed);
            }
        }
        return pending > 0;
    };
}

}  // namespace app
