#include "app/sdl/sprite_cache.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

#include "app/picture_text.h"
#include "platform/files/log.h"

#ifdef __EMSCRIPTEN__
#include "app/web/page_pictures.h"
#endif

namespace app {
namespace {
// A picture whose size changed within this many frames is still moving.
constexpr long kSettleFrames = 12;
// Pictures unused this long are let go.
constexpr long kForgetFrames = 600;
// The size shown now and the one it comes from: a picture between two views (the model
// zoomed in for make-up) needs no more, and each size more is a screenful of memory.
constexpr std::size_t kMaxRastersPerPicture = 2;
constexpr int kMaxSide = 4096;
// Pictures larger than this many pixels are drawn in several bands at once.
constexpr long kBandPixels = 96 * 1024;

// The threads pictures are drawn on at once. The page has one: the threads it starts run one
// after another on it (single_thread.cpp).
unsigned drawingThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#else
    return std::max(1u, std::thread::hardware_concurrency());
#endif
}

// Where a drawn picture has any paint, and whether it is paint all over; and the painted
// part of each band of rows, so that a sparse picture (two earrings far apart, a figure's
// outline) is drawn over little more than its paint. The pictures are 32-bit with alpha in
// the top byte (ARGB8888, or ABGR8888 as the page draws them).
constexpr int kBandRows = 32;
constexpr Uint32 kAlpha = 0xFF000000u;
struct Coverage {
    SDL_Rect painted{0, 0, 0, 0};
    bool opaque = true;
    std::vector<SDL_Rect> bands;
};
Coverage coverage(SDL_Surface* s) {
    // Each row is looked at from both ends for its first and last painted pixel; only a row
    // painted from end to end, while all before were opaque, is read whole, with nothing but
    // an AND per pixel (a first visit runs this in the browser's baseline code, pixel by pixel).
    Coverage c;
    const int w = s->w;
    int x0 = w, y0 = s->h, x1 = -1, y1 = -1;
    for (int top = 0; top < s->h; top += kBandRows) {
        int bx0 = w, by0 = -1, bx1 = -1, by1 = -1;
        const int bottom = top + kBandRows < s->h ? top + kBandRows : s->h;
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            int first = 0;
            while (first < w && !(row[first] & kAlpha)) ++first;
            if (first == w) {
                c.opaque = false;
                continue;
            }
            int last = w - 1;
            while (!(row[last] & kAlpha)) --last;
            if (first > 0 || last < w - 1) c.opaque = false;
            if (c.opaque) {
                Uint32 all = kAlpha;
                for (int x = 0; x < w; ++x) all &= row[x];
                c.opaque = all == kAlpha;
            }
            if (first < bx0) bx0 = first;
            if (last > bx1) bx1 = last;
            if (by0 < 0) by0 = y;
            by1 = y;
        }
        if (bx1 < 0) continue;
        c.bands.push_back({bx0, by0, bx1 - bx0 + 1, by1 - by0 + 1});
        x0 = std::min(x0, bx0);
        x1 = std::max(x1, bx1);
        y0 = std::min(y0, by0);
        y1 = std::max(y1, by1);
    }
    c.painted = x1 < 0 ? SDL_Rect{0, 0, 1, 1} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // Bands are worth their extra copies only where they leave out much of the painted part.
    long banded = 0;
    for (const SDL_Rect& b : c.bands) banded += static_cast<long>(b.w) * b.h;
    if (c.opaque || banded * 4 > static_cast<long>(c.painted.w) * c.painted.h * 3) c.bands.clear();
    return c;
}

// A pixel of one of the two orders with alpha on top in the other (A B G R <-> A R G B): red
// and blue change places.
constexpr Uint32 redAndBlueSwapped(Uint32 v) { return (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu); }

// The pixel at x, y of a 32-bit surface.
Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// The colour (ARGB) of the `depth` outermost rows (or columns) along each edge, where it is one.
std::array<Uint32, 4> edgeColours(SDL_Surface* s, int depth) {
    const bool swapped = s->format->format == SDL_PIXELFORMAT_ABGR8888;
    const auto one = [s, swapped](int x0, int y0, int x1, int y1) {
        const Uint32 c = pixelAt(s, x0, y0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixelAt(s, x, y) != c) return Uint32{0};
        return swapped ? redAndBlueSwapped(c) : c;
    };
    const int rows = std::min(depth, s->h), columns = std::min(depth, s->w);
    return {one(0, 0, s->w, rows), one(0, s->h - rows, s->w, s->h), one(0, 0, columns, s->h),
            one(s->w - columns, 0, s->w, s->h)};
}

// The run of opaque pixels through the middle of the middle row, grown up and down while the
// rows above and below are opaque all along it.
SDL_Rect solidCore(SDL_Surface* s) {
    if (s->w <= 0 || s->h <= 0) return {0, 0, 0, 0};
    const auto row = [s](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    };
    const int cx = s->w / 2, cy = s->h / 2;
    const Uint32* middle = row(cy);
    if ((middle[cx] & kAlpha) != kAlpha) return {0, 0, 0, 0};
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && (middle[x0 - 1] & kAlpha) == kAlpha) --x0;
    while (x1 < s->w && (middle[x1] & kAlpha) == kAlpha) ++x1;
    // An AND along the run, as in coverage: the first visit's baseline code calls no helper per pixel.
    const auto rowOpaque = [&](int y) {
        const Uint32* r = row(y);
        Uint32 all = kAlpha;
        for (int x = x0; x < x1; ++x) all &= r[x];
        return all == kAlpha;
    };
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && rowOpaque(y0 - 1)) --y0;
    while (y1 < s->h && rowOpaque(y1)) ++y1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The drawn pixels to keep (takes them), and in `place` the part of the picture they hold: the
// painted part alone when the rest is a wide empty margin (blending skips it then). The part is
// moved to the front of the surface's own pixels, row after row: a large picture is never held
// twice over to trim it. The pixels past the part are left as they were; partView gives the
// part as a surface.
SDL_Surface* compacted(SDL_Surface* s, const SDL_Rect& painted, SDL_Rect& place) {
    const bool trim = static_cast<long>(painted.w) * painted.h <= static_cast<long>(s->w) * s->h * 9 / 10;
    place = trim ? painted : SDL_Rect{0, 0, s->w, s->h};
    if (!trim) return s;
    // Each row lands at or before where it was read, after the rows still to be read.
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < place.h; ++y)
        std::memmove(pixels + static_cast<std::size_t>(y) * place.w * 4,
                     pixels + static_cast<std::size_t>(place.y + y) * s->pitch + static_cast<std::size_t>(place.x) * 4,
                     static_cast<std::size_t>(place.w) * 4);
    return s;
}

// The part at the front of a compacted surface's pixels, as a surface over them (the surface
// itself when the part is all of it).
SDL_Surface* partView(SDL_Surface* s, const SDL_Rect& place) {
    if (place.w == s->w && place.h == s->h) return s;
    return SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, place.w, place.h, 32, place.w * 4, s->format->format);
}

// Drawn pixels in one of the two orders with alpha in the top byte, as the pixel scans read
// them (takes the surface).
SDL_Surface* alphaOnTop(SDL_Surface* s) {
    const Uint32 order = s->format->format;
    if (order == SDL_PIXELFORMAT_ARGB8888 || order == SDL_PIXELFORMAT_ABGR8888) return s;
    SDL_Surface* reordered = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return reordered;
}

// The rasteriser's pixels (A B G R) put in the renderer's own order (A R G B) where they are, so
// that a copy needs no per-pixel reordering, without a second picture's worth of memory: the
// pixels pass to a surface of that order (takes the surface).
SDL_Surface* inRendererOrder(SDL_Surface* drawn) {
    if (drawn->format->format == SDL_PIXELFORMAT_ARGB8888) return drawn;
    SDL_Surface* s = drawn->format->format == SDL_PIXELFORMAT_ABGR8888 && !(drawn->flags & SDL_PREALLOC)
                         ? SDL_CreateRGBSurfaceWithFormatFrom(drawn->pixels, drawn->w, drawn->h, 32, drawn->pitch,
                                                              SDL_PIXELFORMAT_ARGB8888)
                         : nullptr;
    if (!s) {
        s = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
        return s;
    }
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = redAndBlueSwapped(row[x]);
    }
    // SDL frees a surface's pixels as they were allocated unless they were handed to it: the new
    // surface frees them, the old one no more.
    s->flags = (s->flags & ~SDL_PREALLOC) | (drawn->flags & SDL_SIMD_ALIGNED);
    drawn->flags |= SDL_PREALLOC;
    SDL_FreeSurface(drawn);
    return s;
}

SDL_Surface* svgPixels(const std::string& text) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    return drawn;
}

// In the page, the browser's own renderer draws the art it has already decoded (page_pictures.h).
SDL_Surface* drawnByPage(const std::string& folder, const std::string& name, int w, int h) {
#ifdef __EMSCRIPTEN__
    return PagePicture(folder, name, w, h);
#else
    (void)folder, (void)name, (void)w, (void)h;
    return nullptr;
#endif
}

float mismatch(const SpriteCache::Raster& r, int w, int h) {
    return std::abs(std::log(static_cast<float>(r.width) / static_cast<float>(w))) +
           std::abs(std::log(static_cast<float>(r.height) / static_cast<float>(h)));
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string assetFolder)
    : renderer_(renderer), folder_(std::move(assetFolder)) {}

SpriteCache::~SpriteCache() {
    for (auto& [name, art] : art_)
        for (auto& r : art.rasters) Release(r);
    Release(placeholder_);
}

SpriteCache::Art& SpriteCache::Find(const std::string& name) {
    auto [it, added] = art_.try_emplace(name);
    Art& art = it->second;
    if (!added) return art;
    if (auto text = PictureText(folder_, name)) art.ok = art.document.Parse(std::move(*text));
    if (!art.ok) engine::Log::Warning("No picture '" + name + "' in " + folder_ + ": drawing a placeholder");
    return art;
}

bool SpriteCache::Has(const std::string& name) {
    Art& art = Find(name);
    return art.ok && Draw(art, name, 8, 8) != nullptr;
}

glm::vec2 SpriteCache::NaturalSize(const std::string& name) {
    Art& art = Find(name);
    return art.ok ? art.document.naturalSize() : glm::vec2(0.0f);
}

SDL_Surface* SpriteCache::Rasterize(const SvgDocument& document, int w, int h) {
    SDL_Surface* drawn = svgPixels(document.SizedText(w, h));
    return drawn ? inRendererOrder(drawn) : nullptr;
}

SpriteCache::Raster* SpriteCache::Draw(Art& art, const std::string& name, int w, int h) {
    if (SDL_Surface* drawn = drawnByPage(folder_, name, w, h)) return Store(art, name, drawn);
    return Store(art, name, Rasterize(art.document, w, h));
}

SpriteCache::Raster* SpriteCache::Store(Art& art, const std::string& name, SDL_Surface* surface) {
    if (surface) surface = alphaOnTop(surface);
    const Coverage covered = surface ? coverage(surface) : Coverage{};
    Raster r{nullptr, surface ? surface->w : 0, surface ? surface->h : 0, {}, covered.opaque, frame_, nullptr, covered.bands};
    if (surface && !covered.opaque) r.solidCore = solidCore(surface);
    r.waiting = surface ? compacted(surface, covered.painted, r.part) : nullptr;
    if (!r.waiting) {
        engine::Log::Warning("Cannot draw the picture '" + name + "': " + SDL_GetError());
        art.ok = false;
        return nullptr;
    }
    // An opaque picture is kept whole: its pixels are where they were.
    if (covered.opaque) r.edgeColours = edgeColours(r.waiting, kEdgeRows);
    if (renderer_ && !MakeTexture(r, name)) {
        art.ok = false;
        return nullptr;
    }
    if (art.rasters.size() >= kMaxRastersPerPicture) {
        auto oldest = std::min_element(art.rasters.begin(), art.rasters.end(),
                                       [](const Raster& a, const Raster& b) { return a.lastUsed < b.lastUsed; });
        Release(*oldest);
        art.rasters.erase(oldest);
    }
    art.lastDrawn = frame_;
    art.rasters.push_back(r);
    return &art.rasters.back();
}

bool SpriteCache::MakeTexture(Raster& r, const std::string& name) {
    SDL_Surface* kept = std::exchange(r.waiting, nullptr);
    SDL_Surface* part = partView(kept, r.part);
    r.texture = part ? SDL_CreateTextureFromSurface(renderer_, part) : nullptr;
    // The pixels kept for drawing into a picture in memory are the part's alone.
    SDL_Surface* pixels = keepPixels_ && r.texture ? (part == kept ? kept : SDL_DuplicateSurface(part)) : nullptr;
    if (part && part != kept) SDL_FreeSurface(part);
    if (pixels != kept) SDL_FreeSurface(kept);
    if (!r.texture) {
        engine::Log::Warning("Cannot draw the picture '" + name + "': " + SDL_GetError());
        return false;
    }
    if (pixels) {
        // Run-length coding copies the solid runs whole and skips the empty ones.
        SDL_SetSurfaceBlendMode(pixels, r.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(pixels, 1);
        r.surface = pixels;
    }
    return true;
}

void SpriteCache::SetRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    for (auto& [name, art] : art_)
        std::erase_if(art.rasters, [&, &name = name](Raster& r) {
            if (!r.waiting || MakeTexture(r, name)) return false;
            Release(r);
            return true;
        });
}

SpriteCache::Raster* SpriteCache::Nearest(Art& art, int w, int h) {
    Raster* best = nullptr;
    for (auto& r : art.rasters) {
        if (r.width == w && r.height == h) return &r;
        if (!best || mismatch(r, w, h) < mismatch(*best, w, h)) best = &r;
    }
    return best;
}

bool SpriteCache::Moving(Art& art, int w, int h) {
    if (art.askedIn != frame_) {
        art.askedBefore = art.askedIn == frame_ - 1 ? std::move(art.asked) : decltype(art.asked){};
        art.asked.clear();
        art.askedIn = frame_;
        art.resizedBeforeThisFrame = art.lastResized;
    }
    const std::pair<int, int> size{w, h};
    if (std::find(art.asked.begin(), art.asked.end(), size) == art.asked.end()) {
        art.asked.push_back(size);
        // A size the frame before did not ask for; a picture that comes into view is not resized.
        if (!art.askedBefore.empty() && std::find(art.askedBefore.begin(), art.askedBefore.end(), size) == art.askedBefore.end())
            art.lastResized = frame_;
    }
    // Judged by what came before this frame: the first step of a zoom after a still while is
    // drawn at once, as a size that jumps and stays is.
    return frame_ - art.lastDrawn < kSettleFrames || frame_ - art.resizedBeforeThisFrame < kSettleFrames;
}

bool SpriteCache::MustDraw(Art& art, const Raster* nearest, int w, int h) {
    const bool moving = Moving(art, w, h) && !alwaysExact_ && !settleNow_;
    const bool exact = nearest && nearest->width == w && nearest->height == h;
    return !exact && !(nearest && moving);
}

const SpriteCache::Raster& SpriteCache::Get(const std::string& name, int w, int h) {
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    Art& art = Find(name);
    if (!art.ok) return Placeholder();
    Raster* best = Nearest(art, w, h);
    if (MustDraw(art, best, w, h)) best = Draw(art, name, w, h);
    if (!best) return Placeholder();
    if (best->width != w || best->height != h) stretchedNow_ = true;
    best->lastUsed = frame_;
    return *best;
}

void SpriteCache::Prepare(const std::vector<Wanted>& wanted) {
    struct Job {
        Art* art;
        const std::string* name;
        int w, h;
        int rowsPerBand;
        std::vector<SDL_Surface*> bands;
    };
    std::vector<Job> jobs;
    const unsigned threads = drawingThreads();
    for (const Wanted& want : wanted) {
        const int w = std::clamp(want.width, 1, kMaxSide), h = std::clamp(want.height, 1, kMaxSide);
        Art& art = Find(*want.name);
        const bool listed = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
            return j.art == &art && j.w == w && j.h == h;
        });
        if (!art.ok || listed || !MustDraw(art, Nearest(art, w, h), w, h)) continue;
        if (SDL_Surface* drawn = drawnByPage(folder_, *want.name, w, h)) {
            Store(art, *want.name, drawn);
            continue;
        }
        // A large stretching picture is drawn in bands of rows, side by side like the others.
        const long pixels = static_cast<long>(w) * h;
        const int bands = art.document.stretches() && threads > 1 ? static_cast<int>(std::clamp(pixels / kBandPixels, 1L, 8L)) : 1;
        const int rows = (h + bands - 1) / bands;
        jobs.push_back({&art, want.name, w, h, rows, std::vector<SDL_Surface*>(static_cast<std::size_t>((h + rows - 1) / rows))});
    }
    struct Piece {
        Job* job;
        std::size_t band;
    };
    std::vector<Piece> pieces;
    for (Job& j : jobs)
        for (std::size_t b = 0; b < j.bands.size(); ++b) pieces.push_back({&j, b});
    if (pieces.size() < 2) return;
    const auto draw = [](const Piece& piece) {
        Job& j = *piece.job;
        const int top = static_cast<int>(piece.band) * j.rowsPerBand;
        j.bands[piece.band] = j.bands.size() == 1
                                  ? Rasterize(j.art->document, j.w, j.h)
                                  : RasterizeBand(j.art->document, j.w, j.h, top, std::min(j.rowsPerBand, j.h - top));
    };
    if (threads == 1) {
        // One after another, each picture kept as soon as it is drawn: drawing them all first
        // would hold every picture of the screen at once, up to a screenful of memory each.
        for (const Piece& piece : pieces) {
            draw(piece);
            Job& j = *piece.job;
            if (piece.band + 1 == j.bands.size()) Store(*j.art, *j.name, Joined(j.bands, j.w, j.h, j.rowsPerBand));
        }
        return;
    }
    // Drawing vector pictures is the slow part of a new screen: spread it over the cores.
    // The workers only turn text into pixels; the textures are made here, on this thread.
    const unsigned workers = std::min<unsigned>(static_cast<unsigned>(pieces.size()), threads);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < workers; ++i)
        pool.emplace_back([&] {
            for (std::size_t k = next++; k < pieces.size(); k = next++) draw(pieces[k]);
        });
    for (auto& t : pool) t.join();
    for (Job& j : jobs) Store(*j.art, *j.name, Joined(j.bands, j.w, j.h, j.rowsPerBand));
#ifdef __GLIBC__
    // Each worker drew in a memory pool of its own, and the pixels were let go here: the pools
    // would keep those pages for good, a screenful each, without being told to give them back.
    malloc_trim(0);
#endif
}

SDL_Surface* SpriteCache::RasterizeBand(const SvgDocument& document, int w, int h, int top, int rows) {
    return svgPixels(document.BandText(w, h, top, rows));
}

SDL_Surface* SpriteCache::Joined(std::vector<SDL_Surface*>& bands, int w, int h, int rowsPerBand) {
    if (bands.size() == 1) return bands.front();
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool complete = whole != nullptr;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (!bands[b]) complete = false;
        if (bands[b] && whole) {
            SDL_SetSurfaceBlendMode(bands[b], SDL_BLENDMODE_NONE);
            SDL_Rect at{0, static_cast<int>(b) * rowsPerBand, w, bands[b]->h};
            SDL_BlitSurface(bands[b], nullptr, whole, &at);
        }
        if (bands[b]) SDL_FreeSurface(bands[b]);
    }
    if (!complete && whole) {
        SDL_FreeSurface(whole);
        return nullptr;
    }
    return whole;
}

void SpriteCache::Release(Raster& r) {
    if (r.texture) SDL_DestroyTexture(r.texture);
    if (r.surface) SDL_FreeSurface(r.surface);
    if (r.waiting) SDL_FreeSurface(r.waiting);
    r.texture = nullptr;
    r.surface = nullptr;
    r.waiting = nullptr;
}

const SpriteCache::Raster& SpriteCache::Placeholder() {
    if (placeholder_.texture || !renderer_) return placeholder_;
    // A magenta and black checkerboard: plainly not art.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                static_cast<Uint32*>(s->pixels)[y * 4 + x] = ((x + y) % 2) ? 0xFFFF00FFu : 0xFF202020u;
        placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    placeholder_.width = placeholder_.height = 4;
    placeholder_.part = {0, 0, 4, 4};
    placeholder_.opaque = true;
    return placeholder_;
}

void SpriteCache::EndFrame() {
    ++frame_;
    stretched_ = std::exchange(stretchedNow_, false);
    settleNow_ = false;
    if (frame_ % 60 == 0) Forget(kForgetFrames);
}

void SpriteCache::Forget(long unusedFrames) {
    for (auto& [name, art] : art_)
        std::erase_if(art.rasters, [&](Raster& r) {
            if (frame_ - r.lastUsed < unusedFrames) return false;
            Release(r);
            return true;
        });
}

std::size_t SpriteCache::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, art] : art_)
        for (const auto& r : art.rasters) bytes += static_cast<std::size_t>(r.part.w) * r.part.h * 4;
    return bytes;
}

}  // namespace app
