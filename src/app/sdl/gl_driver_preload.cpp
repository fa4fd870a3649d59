#include "app/sdl/gl_driver_preload.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#endif

namespace app {
namespace {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// Mesa's drivers in Debian are one library under several names (one file, hard-linked): the
// software one stands for all of them. They live in dri/ beside the GL library, unless
// LIBGL_DRIVERS_PATH says where.
std::string driverFile(void* gl) {
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        const std::string paths = path;
        return paths.substr(0, paths.find(':')) + "/swrast_dri.so";
    }
    link_map* map = nullptr;
    if (dlinfo(gl, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return {};
    const std::string own = map->l_name;
    const auto slash = own.rfind('/');
    return slash == std::string::npos ? std::string() : own.substr(0, slash) + "/dri/swrast_dri.so";
}

// Only for a window on X11, where the renderer's context is GLX's (the drivers SDL_VIDEODRIVER
// names, offscreen or dummy for tests, draw otherwise or not at all).
bool onX11() {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return display && *display && (!driver || !*driver || std::string(driver) == "x11");
}

void load() {
    if (!onX11()) return;
    // Loaded as SDL loads them, and kept for the run as the renderer keeps them.
    void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!gl) return;
    if (const std::string driver = driverFile(gl); !driver.empty()) dlopen(driver.c_str(), RTLD_NOW | RTLD_LOCAL);
}
#else
void load() {}
#endif
}  // namespace

GlDriverPreload::GlDriverPreload() : loading_(load) {}

GlDriverPreload::~GlDriverPreload() {
    if (loading_.joinable()) loading_.join();
}

}  // namespace app
