#pragma once
// Shows a frame in the window by copying only the boxes that changed from the back buffer to
// the screen, so that a frame that changed one button costs the button and not a whole swap.
// The back buffer is then never swapped, and keeps the picture from one frame to the next.
// Only where the driver can copy a part of the back buffer out (GLX's copy of a sub-buffer,
// offered by Mesa's software and hardware drivers); elsewhere there is none, and the window
// swaps whole frames as before.
#include <SDL.h>

#include <memory>
#include <vector>

#include "app/frame_damage.h"

namespace app {

class PartialPresent {
public:
    // Null when the renderer's window cannot show a part of its back buffer. Asked once the
    // renderer has drawn (its GL context is current then).
    static std::unique_ptr<PartialPresent> Find(SDL_Window* window, SDL_Renderer* renderer);

    // Sends what the renderer holds and copies `boxes` (output pixels, y down) to the screen.
    void Show(const std::vector<PixelBox>& boxes);

    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
    PartialPresent(SDL_Window* window, SDL_Renderer* renderer, SDL_GLContext context, void* display,
                   unsigned long drawable, CopySubBuffer copy)
        : window_(window), renderer_(renderer), context_(context), display_(display), drawable_(drawable),
          copy_(copy) {}

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_GLContext context_;
    void* display_;
    unsigned long drawable_;
    CopySubBuffer copy_;
};

}  // namespace app
