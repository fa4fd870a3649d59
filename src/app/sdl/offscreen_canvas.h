#pragma once
// The game drawn without a window or a display: SDL's software renderer into a picture in
// memory (headless screenshots, tests, benchmarks).
#include <SDL.h>

#include <memory>
#include <string>

#include "app/sdl/frame_drawer.h"

namespace app {

class OffscreenCanvas {
public:
    // Null (with the reason) when it cannot be set up.
    static std::unique_ptr<OffscreenCanvas> Create(int width, int height, const std::string& assetFolder,
                                                   std::string& error);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    void Draw() { drawer_->Draw(); }
    bool SavePng(const std::string& file, std::string& error) { return drawer_->SavePng(file, error); }
    // The colour at a pixel of the last drawing, 0xAARRGGBB.
    Uint32 Pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }
    FrameDrawer& drawer() { return *drawer_; }

private:
    OffscreenCanvas() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameDrawer> drawer_;
};

}  // namespace app
