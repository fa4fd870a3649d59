#pragma once
// Everything that draws the game onto one renderer: the picture and label caches, the
// painter, and whatever is drawn over the game (the full-screen test advert).
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sdl/canvas_painter.h"

namespace app {

class FrameDrawer {
public:
    // False (with the reason) when the typeface cannot be found or opened. `renderer` may be
    // null: a drawer made before its renderer (on a thread of its own while the start makes the
    // window's) opens its typefaces and can prepare a first frame; Attach gives it the renderer.
    static std::unique_ptr<FrameDrawer> Create(SDL_Renderer* renderer, const std::string& assetFolder,
                                               std::string& error);
    // Draws to pixels the pictures of the frame the scenes show now, for an output of w x h
    // pixels, so that the first frame finds them ready (needs no renderer).
    void PrepareFrame(int w, int h);
    // The renderer to draw on from now on; the pictures prepared before become its textures.
    void Attach(SDL_Renderer* renderer);

    // Draws the loaded scenes and the overlay for an output of the renderer's size.
    void Draw();
    // Keeps the picture of the scenes in a texture of the output's size and draws again only
    // what changed in it, then copies it out whole (renderers that draw into textures); a frame
    // drawn whole goes straight to the screen. The overlay is drawn over the frame, never into
    // the picture.
    void KeepPicture(bool keep);
    // The output keeps its pixels from one frame to the next (a back buffer that is never
    // swapped, a page's canvas made to keep them): what changed is drawn again straight on it.
    // While the overlay lies on it the picture is kept in the texture and copied out whole, as
    // KeepPicture does.
    void KeepScreen(bool keep);
    // The next frame is drawn whole (the kept picture was lost).
    void ForgetPicture() { damage_.Forget(); }
    // The boxes of the output that the last Draw changed (the whole output, or none).
    const std::vector<PixelBox>& shown() const { return shown_; }
    // How many Draws so far changed what the output shows.
    long framesDrawn() const { return framesDrawn_; }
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
    // Drawn over the game each frame; says whether it drew anything.
    std::function<bool(CanvasPainter&, const Letterbox&)> overlay;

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
    bool keepPicture_ = false;
    bool keepScreen_ = false;
    // Whether the overlay drew over the last frame (the output holds more than the picture).
    bool overlaid_ = false;
    std::vector<PixelBox> shown_;
    long framesDrawn_ = 0;
    SDL_Texture* picture_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
    FrameDamage damage_;
    // The picture at the output's size, made anew (and drawn whole) when that changed.
    SDL_Texture* Picture(int w, int h);
};

}  // namespace app
