#pragma once
// Draws one frame's list of images and labels onto a renderer, letterboxed: pictures with
// their colour, fill amount, scale, turn and mirroring, labels in the game's typeface, each
// clipped by its scroll view and by the canvas's edges.
#include <SDL.h>

#include <vector>

#include "app/draw_list.h"
#include "app/frame_damage.h"
#include "app/letterbox.h"
#include "app/sdl/sprite_cache.h"
#include "app/sdl/text_cache.h"

namespace app {

class CanvasPainter {
public:
    CanvasPainter(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    // Clears the window (bars filled with the screen's backdrop, canvas dark) and draws the
    // list. With `kept`, a texture of the output's size, and its `damage`: a frame that changed
    // only in parts is drawn there over the last one, only what changed, and true is returned
    // (the caller copies it out); a frame drawn whole goes straight to the output (a copy of
    // the whole screen costs as much as drawing it in a software rasteriser).
    bool Paint(const Letterbox& box, const std::vector<DrawCommand>& commands, SDL_Texture* kept = nullptr,
               FrameDamage* damage = nullptr);
    // The same onto an output that holds the last frame itself (a back buffer that is never
    // swapped): a frame that changed in parts is drawn straight on it, only what changed. The
    // kept picture falls behind.
    void PaintOver(const Letterbox& box, const std::vector<DrawCommand>& commands, FrameDamage& damage);
    // Draws at once the pictures the list shows; a count of the commands before the last that
    // hides the whole canvas under it (0: none does), which leave nothing to be seen. Needs no
    // renderer: a painter made before its renderer draws them to pixels, ready for it.
    std::size_t PreparePictures(const Letterbox& box, const std::vector<DrawCommand>& commands);
    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    // Drawing into a picture in memory (SDL's software renderer on `surface`): pictures at
    // their own size are copied straight into it, which is much quicker than the renderer's copy.
    void DrawDirectlyInto(SDL_Surface* surface) { target_ = surface; }
    // Whether pictures drawn scaled or turned are filtered (the window's); pictures at their
    // own size never are.
    void SetSmoothScaling(bool smooth) { smoothScaled_ = smooth; }
    // A flat rectangle or a label in canvas units, for overlays drawn over the game.
    void FillRect(const Letterbox& box, const engine::CanvasRect& rect, engine::Color color);
    void DrawLabel(const Letterbox& box, const engine::CanvasRect& rect, const std::string& text, float fontSize,
                   bool bold, engine::Color color, engine::TextAnchor align = engine::TextAnchor::Center);

private:
    // Paint, or PaintOver when `over`.
    bool PaintOn(const Letterbox& box, const std::vector<DrawCommand>& commands, SDL_Texture* kept,
                 FrameDamage* damage, bool over);
    // The window outside the canvas: the backdrop under everything (the last command that
    // covers the canvas) carried on over it from the canvas's edge, or black when there is none.
    void PaintBands(const Letterbox& box, const DrawCommand* backdrop, int outW, int outH);
    // `hidden`: parts of the output that opaque pictures drawn later paint over; a picture at
    // its own size leaves them out.
    void DrawImage(const Letterbox& box, const DrawCommand& c, const std::vector<SDL_Rect>& hidden = {});
    // The pixels the command surely paints over with no see-through part, when it does.
    std::optional<SDL_Rect> OpaqueArea(const Letterbox& box, const DrawCommand& c);
    // Where the picture of an image command goes, in pixels.
    PixelRect PictureBox(const Letterbox& box, const DrawCommand& c);
    // Whether the command's picture reaches over the whole canvas, unturned and unfaded.
    bool SpansCanvas(const Letterbox& box, const DrawCommand& c);
    // Whether the command paints every pixel of the canvas with no see-through part.
    bool CoversOpaquely(const Letterbox& box, const DrawCommand& c);
    bool CopyDirectly(const SpriteCache::Raster& r, const SDL_Rect& src, const PixelRect& dst, engine::Color color,
                      const DrawCommand& c);
    void DrawText(const Letterbox& box, const DrawCommand& c);
    // The label a text draws in `r` (smaller when it would spill) and where it goes.
    struct FittedLabel {
        const TextCache::Label* label = nullptr;
        PixelRect at;
    };
    FittedLabel FitLabel(const PixelRect& r, const std::string& english, float ownSize, float unit, bool bold,
                         engine::TextAnchor align, engine::Color color);
    // What decides a command's pixels, and where they can go.
    Footprint FootprintOf(const Letterbox& box, const DrawCommand& c);
    void DrawLabelIn(const PixelRect& r, const std::string& text, float pixelSize, float unit, bool bold,
                     engine::Color color, engine::TextAnchor align, float rotation);
    void Copy(SDL_Texture* t, const SDL_Rect& src, const PixelRect& dst, const PixelRect& box, float rotation,
              bool flipX, bool flipY);
    void Clip(const Letterbox& box, const std::optional<engine::CanvasRect>& clip);
    SDL_Texture* White();

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextCache& texts_;
    SDL_Texture* white_ = nullptr;
    SDL_Surface* target_ = nullptr;
    // The part of the picture drawn again this frame, when not all of it is.
    std::optional<SDL_Rect> damage_;
    bool smoothScaled_ = false;
    std::vector<SpriteCache::Wanted> wanted_;
};

}  // namespace app
