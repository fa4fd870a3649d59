/*
 * Asks the X server whether its root window carries a window manager's mark, a property holding
 * one window id; where X11 is not in use the answer is true.
 */
#include "app/sdl/window_manager_probe.h"

#include <SDL_syswm.h>

#ifdef DRESSUP_HAS_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace app {

bool HasWindowManager(SDL_Window* window) {
#if defined(DRESSUP_HAS_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL fills the struct only if its version is set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop conventions names itself on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The lookup creates no atom, so None means no client can have set the property.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // A missing property also returns Success, with type None and count 0, so all three are
    // checked.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

}  // namespace app
