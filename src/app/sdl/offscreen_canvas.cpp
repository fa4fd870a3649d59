/*
 * Draws the game into a surface in memory through SDL's software renderer, so pixels can be read
 * back or saved without a window. The surface holds the pixels, the renderer draws into it and the
 * frame drawer works through the renderer; they are made in that order and released in reverse.
 */
#include "app/sdl/offscreen_canvas.h"

#include "app/asset_folder.h"
#include "app/game_runner.h"

namespace app {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(int width, int height, const std::string& assetFolder,
                                                         std::string& error) {
    std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas());
    canvas->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without a surface the renderer stays null too, so one check below covers both failures and
    // SDL's error still tells which.
    canvas->renderer_ = canvas->surface_ ? SDL_CreateSoftwareRenderer(canvas->surface_) : nullptr;
    if (!canvas->renderer_) {
        error = std::string("cannot draw without a window: ") + SDL_GetError();
        return nullptr;
    }
    canvas->drawer_ = FrameDrawer::Create(canvas->renderer_, assetFolder, error);
    if (!canvas->drawer_) return nullptr;
    // Single pictures are taken now and then: each at its exact size, never a stretched one.
    canvas->drawer_->sprites().SetAlwaysExact(true);
    canvas->drawer_->DrawDirectlyInto(canvas->surface_);
    return canvas;
}

OffscreenCanvas::~OffscreenCanvas() {
    drawer_.reset();
    // Create can give up halfway, so either pointer may still be null here.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Uint32 OffscreenCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch is in bytes, so the row is found through a byte pointer before x counts whole
    // pixels: with a pitch of 2160, pixel (3, 2) lies at byte 4320 + 12.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
}

bool OffscreenScreenshot(const std::string& file, std::string& error) {
    // One canvas for the whole run, made at the first picture.
    static std::unique_ptr<OffscreenCanvas> canvas;
    // A failed creation leaves this null, so the next screenshot tries again.
    if (!canvas) canvas = OffscreenCanvas::Create(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight),
                                                  AssetFolder(), error);
    if (!canvas) return false;
    canvas->Draw();
    return canvas->SavePng(file, error);
}

}  // namespace app
