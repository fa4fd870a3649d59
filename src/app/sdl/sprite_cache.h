#pragma once
// The game's pictures as textures of one renderer. A picture (assets/<name>.svg) is drawn
// at the pixel size it shows at, once, and kept; while its size keeps changing (a pulsing
// button) the nearest drawn size is stretched instead, and it is drawn anew once it settles.
// Pictures not shown for a while are let go. A missing or broken file shows a placeholder.
// A cache made before its renderer (while the start makes the window's) draws its pictures to
// pixels only, on any one thread; given the renderer, it makes them textures.
#include <SDL.h>

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/svg_document.h"

namespace app {

class SpriteCache {
public:
    struct Raster {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // the whole picture
        SDL_Rect part{0, 0, 0, 0};  // what the texture holds of it: its painted part
        bool opaque = false;        // every pixel fully covered: drawn without blending
        long lastUsed = 0;
        // The same pixels run-length coded, for copying straight into a picture in memory.
        SDL_Surface* surface = nullptr;
        // The painted parts of bands of rows (picture pixels, inside `part`), when drawing
        // them alone leaves out much empty space; empty when `part` is drawn whole.
        std::vector<SDL_Rect> bands;
        // Drawn before the cache had its renderer: the pixels the texture is made of, those of
        // `part` at their front (a surface of the whole picture, compacted).
        SDL_Surface* waiting = nullptr;
        // The one colour (ARGB) of the kEdgeRows rows or columns along each edge (top, bottom,
        // left, right) of an opaque picture, 0 where they are not one colour: a backdrop
        // carried on over the bands beside the canvas is then a flat fill.
        std::array<Uint32, 4> edgeColours{};
        // A box of the picture (its pixels) with no see-through pixel in it, about its middle,
        // for a picture with see-through parts: what it surely hides. Empty when there is none.
        SDL_Rect solidCore{0, 0, 0, 0};
    };
    enum Edge { kTop, kBottom, kLeft, kRight };
    static constexpr int kEdgeRows = 2;

    // `renderer` may be null until SetRenderer.
    SpriteCache(SDL_Renderer* renderer, std::string assetFolder);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Makes the textures of what was drawn before, and those to come, on `renderer`.
    void SetRenderer(SDL_Renderer* renderer);
    // The picture drawn at about width x height pixels; the placeholder when it is missing.
    const Raster& Get(const std::string& name, int width, int height);
    struct Wanted {
        const std::string* name;  // alive until Prepare returns
        int width, height;
    };
    // Draws at once, side by side on the machine's cores, the pictures a frame is about to ask for.
    void Prepare(const std::vector<Wanted>& wanted);
    // Whether the picture exists and can be read (loads it).
    bool Has(const std::string& name);
    // The picture's own width and height, for pictures that keep their shape; 0 when missing.
    glm::vec2 NaturalSize(const std::string& name);
    // Counts the frame and lets go of pictures not shown for a while.
    void EndFrame();
    // Whether the last frame showed a picture stretched from another size while it moved.
    bool stretched() const { return stretched_; }
    // The next frame draws every picture at its exact size: the screen has come to rest, and
    // no later frame would settle what moved.
    void SettleNextFrame() { settleNow_ = true; }
    // Lets go of every picture not drawn in the last `unusedFrames` frames.
    void Forget(long unusedFrames);
    std::size_t textureBytes() const;
    // Every picture at its exact size at once (single pictures taken now and then).
    void SetAlwaysExact(bool exact) { alwaysExact_ = exact; }
    // Keeps each picture's pixels too (for drawing into a picture in memory without the renderer).
    void SetKeepPixels(bool keep) { keepPixels_ = keep; }

private:
    struct Art {
        bool ok = false;
        SvgDocument document;
        std::vector<Raster> rasters;
        long lastDrawn = -1000;
        // The sizes it was asked for in the frame `askedIn` and in the frame before it, and
        // the last frame it was asked for a size the frame before did not ask for: a picture
        // that zooms is asked for a new size every frame.
        long askedIn = -1000;
        std::vector<std::pair<int, int>> asked, askedBefore;
        long lastResized = -1000, resizedBeforeThisFrame = -1000;
    };
    Art& Find(const std::string& name);
    Raster* Draw(Art& art, const std::string& name, int width, int height);
    // The picture's pixels at a size; safe on any thread.
    static SDL_Surface* Rasterize(const SvgDocument& document, int width, int height);
    // Rows top .. top + rows of a stretching picture drawn at width x height; safe on any thread.
    static SDL_Surface* RasterizeBand(const SvgDocument& document, int width, int height, int top, int rows);
    // The bands put together into one picture (takes them).
    static SDL_Surface* Joined(std::vector<SDL_Surface*>& bands, int width, int height, int rowsPerBand);
    // Makes the texture of drawn pixels and keeps it (takes the surface).
    Raster* Store(Art& art, const std::string& name, SDL_Surface* surface);
    Raster* Nearest(Art& art, int width, int height);
    // Notes the size asked for; whether the picture is still moving (its size changed lately,
    // or it was drawn anew lately), so that the nearest drawn size serves until it settles.
    bool Moving(Art& art, int width, int height);
    bool MustDraw(Art& art, const Raster* nearest, int width, int height);
    const Raster& Placeholder();
    // The raster's texture of its waiting pixels, on the renderer; false when none can be made.
    bool MakeTexture(Raster& r, const std::string& name);
    static void Release(Raster& r);

    SDL_Renderer* renderer_;
    std::string folder_;
    std::unordered_map<std::string, Art> art_;
    Raster placeholder_;
    long frame_ = 0;
    bool alwaysExact_ = false;
    bool settleNow_ = false;
    bool stretchedNow_ = false, stretched_ = false;
    bool keepPixels_ = false;
};

}  // namespace app
