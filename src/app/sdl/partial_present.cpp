#include "app/sdl/partial_present.h"

#include <string_view>

namespace app {
namespace {
// GLX's calls, as the driver that SDL loaded hands them out: the game links no GL library of
// its own, and includes no X11 header (a display is a pointer, a drawable a number).
using CurrentPointer = void* (*)();
using CurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
constexpr int kGlxScreen = 0x800C;

template <typename F>
F glx(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Whether `list` (names apart by spaces) holds `name` whole.
bool listed(std::string_view list, std::string_view name) {
    for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::Find(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(__unix__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
    const char* video = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    if (!window || !renderer || !video || std::string_view(video) != "x11" || SDL_GetRendererInfo(renderer, &info) != 0)
        return nullptr;
    const std::string_view name = info.name ? info.name : "";
    if (name != "opengl" && name != "opengles2") return nullptr;
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!context || SDL_GL_GetCurrentWindow() != window) return nullptr;
    // A GL context that SDL made through EGL has no GLX context current.
    const auto currentContext = glx<CurrentPointer>("glXGetCurrentContext");
    const auto currentDisplay = glx<CurrentPointer>("glXGetCurrentDisplay");
    const auto currentDrawable = glx<CurrentDrawable>("glXGetCurrentDrawable");
    const auto queryContext = glx<QueryContext>("glXQueryContext");
    const auto queryExtensions = glx<QueryExtensions>("glXQueryExtensionsString");
    const auto copy = glx<CopySubBuffer>("glXCopySubBufferMESA");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions || !copy)
        return nullptr;
    void* glxContext = currentContext();
    void* display = currentDisplay();
    const unsigned long drawable = currentDrawable();
    int screen = 0;
    if (!glxContext || !display || !drawable || queryContext(display, glxContext, kGlxScreen, &screen) != 0)
        return nullptr;
    // The driver hands out every name it is asked for; only its list says what it does.
    const char* extensions = queryExtensions(display, screen);
    if (!extensions || !listed(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    auto made = std::make_unique<PartialPresent>(window, renderer, context, Calls{display, drawable, copy, nullptr});
    // The window's size as the display has it now, to tell a resize that SDL has not seen yet.
    made->x11_ = SDL_LoadObject("libX11.so.6");
    made->calls_.geometry = made->x11_ ? reinterpret_cast<Geometry>(SDL_LoadFunction(made->x11_, "XGetGeometry")) : nullptr;
    if (!made->calls_.geometry) return nullptr;
    return made;
#else
    (void)window;
    (void)renderer;
    return nullptr;
#endif
}

PartialPresent::PartialPresent(SDL_Window* window, SDL_Renderer* renderer, SDL_GLContext context, const Calls& calls)
    : window_(window), renderer_(renderer), context_(context), calls_(calls) {
    // Made after the first frame, which was swapped.
    SDL_GetRendererOutputSize(renderer_, &swappedW_, &swappedH_);
}

PartialPresent::~PartialPresent() {
    if (x11_) SDL_UnloadObject(x11_);
}

void PartialPresent::Resized() {
    SDL_RenderPresent(renderer_);
    SDL_GetRendererOutputSize(renderer_, &swappedW_, &swappedH_);
}

bool PartialPresent::Show(const std::vector<PixelBox>& boxes) {
    // The renderer's gathered commands go to the back buffer first; the copy then sends them
    // on itself.
    SDL_RenderFlush(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A copy larger than the back buffer is refused by the display, and the refusal ends the
    // program: while the sizes disagree (a resize on its way), the frame is swapped whole.
    unsigned long root = 0;
    int x = 0, y = 0;
    unsigned shownW = 0, shownH = 0, border = 0, depth = 0;
    const bool same = w == swappedW_ && h == swappedH_ &&
                      calls_.geometry(calls_.display, calls_.drawable, &root, &x, &y, &shownW, &shownH, &border, &depth) &&
                      static_cast<int>(shownW) == w && static_cast<int>(shownH) == h;
    if (!same) {
        Resized();
        return false;
    }
    if (boxes.empty()) return true;
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
    const PixelBox output{0, 0, w, h};
    // GL counts rows from the bottom.
    for (const PixelBox& b : boxes)
        if (const PixelBox part = b.Intersect(output); !part.empty())
            calls_.copy(calls_.display, calls_.drawable, part.x0, h - part.y1, part.x1 - part.x0, part.y1 - part.y0);
    return true;
}

}  // namespace app
