#pragma once
// Everything that draws the game onto one renderer: the picture and label caches, the
// painter, and whatever is drawn over the game (the full-screen test advert).
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "app/sdl/canvas_painter.h"

namespace app {

class FrameDrawer {
public:
    // False (with the reason) when the typeface cannot be found or opened.
    static std::unique_ptr<FrameDrawer> Create(SDL_Renderer* renderer, const std::string& assetFolder,
                                               std::string& error);

    // Draws the loaded scenes and the overlay for an output of the renderer's size.
    void Draw();
    // Writes what the renderer holds now as a PNG.
    bool SavePng(const std::string& file, std::string& error);

    SpriteCache& sprites() { return sprites_; }
    CanvasPainter& painter() { return painter_; }
    // For a renderer that draws into `surface` in memory (see CanvasPainter::DrawDirectlyInto).
    void DrawDirectlyInto(SDL_Surface* surface) {
        sprites_.SetKeepPixels(surface != nullptr);
        painter_.DrawDirectlyInto(surface);
    }
    Letterbox letterbox() const;
    std::function<void(CanvasPainter&, const Letterbox&)> overlay;

    FrameDrawer(SDL_Renderer* renderer, const std::string& assetFolder, const FontFiles& fonts);
    // The text boxes ask the newest drawer which letters it can draw, while it lives.
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

private:
    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    CanvasPainter painter_;
    std::string shownScene_;
};

}  // namespace app
