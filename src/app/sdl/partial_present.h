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
    // False when the window's size is changing: the whole frame went out by a swap instead,
    // and the back buffer it leaves is not kept, so the next frame must be drawn whole.
    bool Show(const std::vector<PixelBox>& boxes);
    // The window changed size: the driver's back buffer follows it from the next swap only,
    // which this is (the frame after it must be drawn whole).
    void Resized();

    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
    using Geometry = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                             unsigned* w, unsigned* h, unsigned* border, unsigned* depth);
    struct Calls {
        void* display = nullptr;
        unsigned long drawable = 0;
        CopySubBuffer copy = nullptr;
        Geometry geometry = nullptr;
    };
    PartialPresent(SDL_Window* window, SDL_Renderer* renderer, SDL_GLContext context, const Calls& calls);
    ~PartialPresent();
    PartialPresent(const PartialPresent&) = delete;
    PartialPresent& operator=(const PartialPresent&) = delete;

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_GLContext context_;
    Calls calls_;
    void* x11_ = nullptr;
    // The output's size at the last swap, which the back buffer has.
    int swappedW_ = 0, swappedH_ = 0;
};

}  // namespace app
