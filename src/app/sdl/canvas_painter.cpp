#include "app/sdl/canvas_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "core/reading_settings.h"
#include "core/string_table.h"

namespace app {
namespace {
// Opaque pictures that cover at least 1 / kLargeShare of the canvas hide what is under them,
// the kMostHoles first of them.
constexpr long kLargeShare = 16;
constexpr std::size_t kMostHoles = 4;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void tint(SDL_Texture* t, engine::Color c) {
    SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t, channel(c.a));
}

SDL_Rect whole(const PixelRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The part of the box a picture of the given shape fills when it keeps that shape.
PixelRect fitted(const PixelRect& r, glm::vec2 shape) {
    if (shape.x <= 0.0f || shape.y <= 0.0f) return r;
    const float s = std::min(r.w / shape.x, r.h / shape.y);
    const float w = shape.x * s, h = shape.y * s;
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

// A digest of what decides a command's pixels, a word at a time.
class Mix {
public:
    void Word(std::uint64_t w) { value_ = (value_ ^ w) * 0x9E3779B97F4A7C15ull + (value_ >> 31); }
    void Add(float f) { Word(std::bit_cast<std::uint32_t>(f)); }
    void Text(const std::string& s) { Word(std::hash<std::string>{}(s)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0x243F6A8885A308D3ull;
};

// The whole pixels a rectangle touches, with one more all round for the edges' blending.
PixelBox outward(const PixelRect& r) {
    return {static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
            static_cast<int>(std::ceil(r.x + r.w)) + 1, static_cast<int>(std::ceil(r.y + r.h)) + 1};
}

// The parts of `parts` outside `hole`: each part it cuts leaves its rows above and below,
// and the pieces to the left and the right between them.
std::vector<SDL_Rect> without(const std::vector<SDL_Rect>& parts, const SDL_Rect& hole) {
    std::vector<SDL_Rect> left;
    for (const SDL_Rect& p : parts) {
        SDL_Rect cut;
        if (!SDL_IntersectRect(&p, &hole, &cut)) {
            left.push_back(p);
            continue;
        }
        const int right = p.x + p.w, bottom = p.y + p.h;
        if (cut.y > p.y) left.push_back({p.x, p.y, p.w, cut.y - p.y});
        if (cut.x > p.x) left.push_back({p.x, cut.y, cut.x - p.x, cut.h});
        if (cut.x + cut.w < right) left.push_back({cut.x + cut.w, cut.y, right - cut.x - cut.w, cut.h});
        if (cut.y + cut.h < bottom) left.push_back({p.x, cut.y + cut.h, p.w, bottom - cut.y - cut.h});
    }
    return left;
}

// Where `r` goes turned by `degrees` about the centre of `pivot`.
PixelBox rotated(const PixelRect& r, const PixelRect& pivot, float degrees) {
    if (degrees == 0.0f) return outward(r);
    const float a = glm::radians(degrees), cs = std::cos(a), sn = std::sin(a);
    const float cx = pivot.x + pivot.w * 0.5f, cy = pivot.y + pivot.h * 0.5f;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const glm::vec2 p : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.w, r.y), glm::vec2(r.x, r.y + r.h),
                              glm::vec2(r.x + r.w, r.y + r.h)}) {
        const float dx = p.x - cx, dy = p.y - cy;
        const float x = cx + dx * cs - dy * sn, y = cy + dx * sn + dy * cs;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return outward({x0, y0, x1 - x0, y1 - y0});
}

// Filtering costs a third of a frame in a software rasteriser and changes nothing in a copy at
// the picture's own size: a texture is filtered only while it is drawn scaled or turned. The
// renderer sets a texture's filter at once but draws later, so what it has queued goes first.
void filter(SDL_Renderer* renderer, SDL_Texture* t, bool smooth) {
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(t, &mode);
    const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (mode == wanted) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(t, wanted);
}
}  // namespace

// Copies `src` of `t` to `dst`, turned about the box's centre when needed.
void CanvasPainter::Copy(SDL_Texture* t, const SDL_Rect& src, const PixelRect& dst, const PixelRect& box,
                         float rotation, bool flipX, bool flipY) {
    SDL_Renderer* renderer = renderer_;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (rotation == 0.0f) {
        // Whole pixels keep a picture drawn at its own size on the renderer's plain copy, and
        // each edge rounded once lets the bands of a scaled or mirrored picture meet exactly
        // (the renderer would cut a fractional place and size apart and leave rows out).
        SDL_Rect d = whole(dst);
        if (std::abs(dst.w - static_cast<float>(src.w)) < 0.75f) d.w = src.w;
        if (std::abs(dst.h - static_cast<float>(src.h)) < 0.75f) d.h = src.h;
        filter(renderer, t, smoothScaled_ && (d.w != src.w || d.h != src.h));
        if (flip == 0)
            SDL_RenderCopy(renderer, t, &src, &d);
        else
            SDL_RenderCopyEx(renderer, t, &src, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    filter(renderer, t, smoothScaled_);
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    const SDL_FPoint centre{box.x + box.w * 0.5f - dst.x, box.y + box.h * 0.5f - dst.y};
    // The canvas turns counter-clockwise with y up; the renderer turns clockwise with y down.
    SDL_RenderCopyExF(renderer, t, &src, &d, -rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

CanvasPainter::CanvasPainter(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {}

CanvasPainter::~CanvasPainter() {
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* CanvasPainter::White() {
    if (white_) return white_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    *static_cast<Uint32*>(s->pixels) = 0xFFFFFFFFu;
    white_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    return white_;
}

void CanvasPainter::Clip(const Letterbox& box, const std::optional<engine::CanvasRect>& clip) {
    SDL_Rect area = whole(box.viewport());
    if (clip) {
        const SDL_Rect c = whole(box.ToPixel(*clip));
        if (!SDL_IntersectRect(&area, &c, &area)) area = {0, 0, 0, 0};
    }
    if (damage_ && !SDL_IntersectRect(&area, &*damage_, &area)) area = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &area);
}

std::size_t CanvasPainter::PreparePictures(const Letterbox& box, const std::vector<DrawCommand>& commands) {
    // Nothing under the last picture that hides the whole canvas shows: it is neither drawn
    // nor turned into textures (the versus panel covers the studio at the start of a look).
    // The pictures that might hide it all are drawn first, side by side (a backdrop is
    // large, and the first frame of a screen waits for it).
    wanted_.clear();
    for (const DrawCommand& c : commands)
        if (SpansCanvas(box, c) && c.picture) {
            const SDL_Rect size = whole(box.ToPixel(c.rect));
            wanted_.push_back({&c.picture.name, size.w, size.h});
        }
    sprites_.Prepare(wanted_);
    std::size_t hidden = commands.size();
    while (hidden > 0 && !CoversOpaquely(box, commands[hidden - 1])) --hidden;
    wanted_.clear();
    for (std::size_t i = hidden > 0 ? hidden - 1 : 0; i < commands.size(); ++i)
        if (commands[i].image && commands[i].picture) {
            const SDL_Rect size = whole(PictureBox(box, commands[i]));
            wanted_.push_back({&commands[i].picture.name, size.w, size.h});
        }
    sprites_.Prepare(wanted_);
    return hidden;
}

bool CanvasPainter::Paint(const Letterbox& box, const std::vector<DrawCommand>& commands, SDL_Texture* kept,
                          FrameDamage* damage) {
    return PaintOn(box, commands, kept, damage, false);
}

void CanvasPainter::PaintOver(const Letterbox& box, const std::vector<DrawCommand>& commands, FrameDamage& damage) {
    PaintOn(box, commands, nullptr, &damage, true);
}

bool CanvasPainter::PaintOn(const Letterbox& box, const std::vector<DrawCommand>& commands, SDL_Texture* kept,
                            FrameDamage* damage, bool over) {
    damage_.reset();
    if (!kept && !over) damage = nullptr;
    const SDL_Rect canvas = whole(box.viewport());
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    std::size_t first = PreparePictures(box, commands);
    const DrawCommand* backdrop = first > 0 ? &commands[first - 1] : nullptr;
    const bool underNothing = first == 0;
    if (!underNothing) --first;
    // Where each command can paint, and the parts of the kept picture to paint again.
    std::vector<PixelBox> reach;
    std::optional<std::vector<PixelBox>> parts;
    if (damage) {
        std::vector<Footprint> prints;
        prints.reserve(commands.size() - first + 1);
        // Which command hides all under it is part of what is drawn.
        prints.push_back({underNothing ? ~0ull : first, {}});
        for (std::size_t i = first; i < commands.size(); ++i) {
            prints.push_back(FootprintOf(box, commands[i]));
            reach.push_back(prints.back().box);
        }
        parts = damage->Next(std::move(prints), {canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h});
    }
    // A frame that changed in parts goes into the kept picture (drawn whole when a frame
    // drawn straight to the screen left it behind); one drawn whole, straight to the screen.
    // Over an output that holds the last frame, everything goes straight to it.
    const bool intoKept = parts && !over && SDL_SetRenderTarget(renderer_, kept) == 0;
    if (parts && !intoKept && !over) parts.reset();
    if (intoKept && !damage->pictureCurrent()) parts.reset();
    if (damage) damage->SetPictureCurrent(intoKept);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Painting the screen twice over costs as much as a large picture: the bands only, and
    // they stay as they are in a kept picture drawn again in parts.
    if (!parts && (canvas.x > 0 || canvas.y > 0 || canvas.w < outW || canvas.h < outH))
        PaintBands(box, backdrop, outW, outH);
    // Large opaque pictures over the backdrop (a panel across the screen): the backdrop is
    // not drawn under them, a full-screen picture's worth of pixels being most of a frame's cost.
    std::vector<SDL_Rect> hidden;
    if (!underNothing)
        for (std::size_t i = first + 1; i < commands.size() && hidden.size() < kMostHoles; ++i)
            if (const auto area = OpaqueArea(box, commands[i]);
                area && static_cast<long>(area->w) * area->h * kLargeShare >= static_cast<long>(canvas.w) * canvas.h)
                hidden.push_back(*area);
    const auto paintIn = [&](const PixelBox* part) {
        if (part) damage_ = SDL_Rect{part->x0, part->y0, part->x1 - part->x0, part->y1 - part->y0};
        if (underNothing) {
            // Under nothing that hides it all, the canvas's own colour.
            Clip(box, std::nullopt);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 24, 20, 28, 255);
            SDL_RenderFillRect(renderer_, &canvas);
        }
        for (std::size_t i = first; i < commands.size(); ++i) {
            // What cannot reach the part is not even sent to the renderer.
            if (part && !reach[i - first].Touches(*part)) continue;
            const DrawCommand& c = commands[i];
            Clip(box, c.clip);
            if (c.image) DrawImage(box, c, i == first ? hidden : std::vector<SDL_Rect>{});
            else DrawText(box, c);
        }
    };
    if (parts)
        for (const PixelBox& part : *parts) paintIn(&part);
    else
        paintIn(nullptr);
    damage_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (intoKept) SDL_SetRenderTarget(renderer_, nullptr);
    return intoKept;
}

void CanvasPainter::PaintBands(const Letterbox& box, const DrawCommand* backdrop, int outW, int outH) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!backdrop || !backdrop->picture) return;
    const SDL_Rect canvas = whole(box.viewport());
    const SpriteCache::Raster& r = sprites_.Get(backdrop->picture.name, canvas.w, canvas.h);
    if (!r.texture || r.width <= 0 || r.height <= 0) return;
    // The backdrop goes on past the canvas's edge: its rows (or columns) along that edge drawn
    // out over the band, so that it meets the canvas without a seam and without repeating
    // what the screen shows near its edge (a dialog's frame, half a bubble).
    tint(r.texture, backdrop->image->color);
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_NONE);
    const bool sideways = canvas.x > 0;
    const int before = sideways ? canvas.x : canvas.y;
    const int after = sideways ? outW - canvas.x - canvas.w : outH - canvas.y - canvas.h;
    const int across = sideways ? r.width : r.height;
    const bool tinted = !(backdrop->image->color == engine::Color{});
    for (const bool first : {true, false}) {
        const int band = first ? before : after;
        if (band <= 0) continue;
        const int depth = std::min(across, SpriteCache::kEdgeRows);
        const int from = first ? 0 : across - depth;
        const SDL_Rect src = sideways ? SDL_Rect{from, 0, depth, r.height} : SDL_Rect{0, from, r.width, depth};
        const SDL_Rect dst = sideways ? SDL_Rect{first ? 0 : canvas.x + canvas.w, canvas.y, band, canvas.h}
                                      : SDL_Rect{canvas.x, first ? 0 : canvas.y + canvas.h, canvas.w, band};
        // Edge rows of one colour make a flat band, which costs a software rasteriser half as much.
        if (const Uint32 flat = r.edgeColours[sideways ? (first ? SpriteCache::kLeft : SpriteCache::kRight)
                                                       : (first ? SpriteCache::kTop : SpriteCache::kBottom)];
            flat != 0 && !tinted) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, (flat >> 16) & 0xFF, (flat >> 8) & 0xFF, flat & 0xFF, 0xFF);
            SDL_RenderFillRect(renderer_, &dst);
            continue;
        }
        const SDL_Rect inTexture{src.x - r.part.x, src.y - r.part.y, src.w, src.h};
        const PixelRect to{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                           static_cast<float>(dst.h)};
        Copy(r.texture, inTexture, to, to, 0.0f, false, false);
    }
}

PixelRect CanvasPainter::PictureBox(const Letterbox& box, const DrawCommand& c) {
    const PixelRect full = box.ToPixel(c.rect);
    const engine::Image& image = *c.image;
    return image.preserveAspect && c.picture ? fitted(full, sprites_.NaturalSize(c.picture.name)) : full;
}

bool CanvasPainter::SpansCanvas(const Letterbox& box, const DrawCommand& c) {
    if (!c.image || c.rect.rotation != 0.0f || c.clip || c.image->color.a < 1.0f || c.image->fillAmount() < 1.0f ||
        c.image->preserveAspect)
        return false;
    const SDL_Rect area = whole(box.ToPixel(c.rect)), canvas = whole(box.viewport());
    return area.x <= canvas.x && area.y <= canvas.y && area.x + area.w >= canvas.x + canvas.w &&
           area.y + area.h >= canvas.y + canvas.h;
}

bool CanvasPainter::CoversOpaquely(const Letterbox& box, const DrawCommand& c) {
    if (!SpansCanvas(box, c)) return false;
    const SDL_Rect area = whole(box.ToPixel(c.rect));
    if (!c.picture) return true;
    const SpriteCache::Raster& r = sprites_.Get(c.picture.name, area.w, area.h);
    return r.opaque && r.part.w == r.width && r.part.h == r.height;
}

std::optional<SDL_Rect> CanvasPainter::OpaqueArea(const Letterbox& box, const DrawCommand& c) {
    if (!c.image || c.rect.rotation != 0.0f || c.image->color.a < 1.0f || c.image->fillAmount() < 1.0f)
        return std::nullopt;
    const PixelRect full = PictureBox(box, c);
    SDL_Rect area = whole(full);
    if (c.picture) {
        const SpriteCache::Raster& r = sprites_.Get(c.picture.name, area.w, area.h);
        if (!r.texture) return std::nullopt;
        if (!r.opaque || r.part.w != r.width || r.part.h != r.height) {
            // A picture with see-through parts, at its own size, hides what is under its core.
            if (r.solidCore.w <= 0 || r.width != area.w || r.height != area.h) return std::nullopt;
            area = {area.x + r.solidCore.x, area.y + r.solidCore.y, r.solidCore.w, r.solidCore.h};
        }
    }
    // One pixel in from each edge, whatever a scaled copy's edges round to.
    area = {area.x + 1, area.y + 1, area.w - 2, area.h - 2};
    if (c.clip) {
        const SDL_Rect clip = whole(box.ToPixel(*c.clip));
        if (!SDL_IntersectRect(&area, &clip, &area)) return std::nullopt;
    }
    if (area.w <= 0 || area.h <= 0) return std::nullopt;
    return area;
}

void CanvasPainter::DrawImage(const Letterbox& box, const DrawCommand& c, const std::vector<SDL_Rect>& hidden) {
    const engine::Image& image = *c.image;
    const PixelRect full = PictureBox(box, c);
    const float fill = image.fillAmount();
    if (!c.picture && c.rect.rotation == 0.0f) {
        // The filled part starts at the picture's own left edge, which a mirror puts on the right.
        PixelRect part = full;
        part.w = full.w * fill;
        if (c.flipX) part.x = full.x + full.w - part.w;
        SDL_SetRenderDrawBlendMode(renderer_, image.color.a < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, channel(image.color.r), channel(image.color.g), channel(image.color.b),
                               channel(image.color.a));
        const SDL_Rect d = whole(part);
        SDL_RenderFillRect(renderer_, &d);
        return;
    }
    SpriteCache::Raster plain{White(), 1, 1, {0, 0, 1, 1}, true, 0};
    const SpriteCache::Raster& r = c.picture ? sprites_.Get(c.picture.name, whole(full).w, whole(full).h) : plain;
    if (!r.texture) return;
    tint(r.texture, image.color);
    SDL_SetTextureBlendMode(r.texture, r.opaque && image.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A picture drawn at its own size is placed on whole pixels at one to one, so that its bands
    // keep their own heights and follow each other without a gap.
    PixelRect frame = full;
    if (c.rect.rotation == 0.0f && std::abs(full.w - static_cast<float>(r.width)) < 0.75f &&
        std::abs(full.h - static_cast<float>(r.height)) < 0.75f)
        frame = {std::round(full.x), std::round(full.y), static_cast<float>(r.width), static_cast<float>(r.height)};
    const float sx = frame.w / static_cast<float>(r.width), sy = frame.h / static_cast<float>(r.height);
    // Columns left of the fill are shown, in the picture's own pixels.
    const float shown = static_cast<float>(r.width) * fill;
    const auto piece = [&](const SDL_Rect& p) {
        const float x0 = static_cast<float>(p.x), x1 = std::min(static_cast<float>(p.x + p.w), shown);
        if (x1 <= x0) return;
        const SDL_Rect src{p.x - r.part.x, p.y - r.part.y, std::max(1, static_cast<int>(std::lround(x1 - x0))), p.h};
        const float top = static_cast<float>(p.y), bottom = static_cast<float>(p.y + p.h);
        const PixelRect dst{c.flipX ? frame.x + frame.w - x1 * sx : frame.x + x0 * sx,
                            c.flipY ? frame.y + frame.h - bottom * sy : frame.y + top * sy, (x1 - x0) * sx,
                            (bottom - top) * sy};
        if (CopyDirectly(r, src, dst, image.color, c)) return;
        Copy(r.texture, src, dst, full, c.rect.rotation, c.flipX, c.flipY);
    };
    if (!hidden.empty() && r.bands.empty() && fill >= 1.0f && !c.flipX && !c.flipY && c.rect.rotation == 0.0f &&
        frame.w == static_cast<float>(r.width) && frame.h == static_cast<float>(r.height)) {
        // At its own size a picture's pixels are the output's, moved: the parts left to show.
        const int dx = static_cast<int>(frame.x), dy = static_cast<int>(frame.y);
        const SDL_Rect drawn{r.part.x + dx, r.part.y + dy, r.part.w, r.part.h};
        std::vector<SDL_Rect> visible{drawn};
        for (const SDL_Rect& hole : hidden) visible = without(visible, hole);
        for (const SDL_Rect& p : visible) piece({p.x - dx, p.y - dy, p.w, p.h});
        return;
    }
    if (r.bands.empty()) piece(r.part);
    for (const SDL_Rect& band : r.bands) piece(band);
}

Footprint CanvasPainter::FootprintOf(const Letterbox& box, const DrawCommand& c) {
    Mix mix;
    PixelRect at, pivot;
    float rotation = c.rect.rotation;
    if (c.image) {
        const engine::Image& image = *c.image;
        at = pivot = PictureBox(box, c);
        const SDL_Rect size = whole(at);
        const SpriteCache::Raster* r = c.picture ? &sprites_.Get(c.picture.name, size.w, size.h) : nullptr;
        mix.Add(image.color.r), mix.Add(image.color.g), mix.Add(image.color.b), mix.Add(image.color.a);
        mix.Add(image.fillAmount());
        mix.Word(reinterpret_cast<std::uintptr_t>(r ? r->texture : nullptr));
        if (r) mix.Word(static_cast<std::uint64_t>(r->width) << 32 | static_cast<std::uint32_t>(r->height));
        mix.Text(c.picture.name);
    } else {
        const engine::Text& text = *c.text;
        pivot = box.ToPixel(c.rect);
        const FittedLabel fitted = FitLabel(pivot, text.text, static_cast<float>(text.fontSize) * c.scale * box.scale(),
                                            box.scale(), text.bold, text.alignment, text.color);
        if (!fitted.label) return {mix.value(), {}};
        at = fitted.at;
        mix.Add(text.color.r), mix.Add(text.color.g), mix.Add(text.color.b), mix.Add(text.color.a);
        mix.Word(reinterpret_cast<std::uintptr_t>(fitted.label->texture));
        mix.Text(text.text);
    }
    mix.Add(at.x), mix.Add(at.y), mix.Add(at.w), mix.Add(at.h), mix.Add(rotation);
    mix.Word(static_cast<std::uint64_t>(c.flipX) << 1 | static_cast<std::uint64_t>(c.flipY));
    PixelBox reach = rotated(at, pivot, rotation);
    const PixelRect view = box.viewport();
    reach = reach.Intersect(outward(view));
    if (c.clip) {
        const PixelRect clip = box.ToPixel(*c.clip);
        mix.Add(clip.x), mix.Add(clip.y), mix.Add(clip.w), mix.Add(clip.h);
        reach = reach.Intersect(outward(clip));
    }
    return {mix.value(), reach};
}

bool CanvasPainter::CopyDirectly(const SpriteCache::Raster& r, const SDL_Rect& src, const PixelRect& dst,
                                 engine::Color color, const DrawCommand& c) {
    if (!target_ || !r.surface || c.rect.rotation != 0.0f || c.flipX || c.flipY || !(color == engine::Color{}))
        return false;
    // Only a copy at the picture's own size: anything else goes through the renderer.
    SDL_Rect d = whole(dst);
    if (std::abs(dst.w - static_cast<float>(src.w)) >= 0.75f || std::abs(dst.h - static_cast<float>(src.h)) >= 0.75f)
        return false;
    d.w = src.w;
    d.h = src.h;
    // What the renderer has queued goes first, so that the order of drawing holds.
    SDL_RenderFlush(renderer_);
    SDL_Rect clip{0, 0, target_->w, target_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetClipRect(target_, &clip);
    SDL_Rect from = src;
    SDL_BlitSurface(r.surface, &from, target_, &d);
    SDL_SetClipRect(target_, nullptr);
    return true;
}

void CanvasPainter::DrawText(const Letterbox& box, const DrawCommand& c) {
    const engine::Text& text = *c.text;
    DrawLabelIn(box.ToPixel(c.rect), text.text, static_cast<float>(text.fontSize) * c.scale * box.scale(), box.scale(), text.bold,
                text.color, text.alignment, c.rect.rotation);
}

CanvasPainter::FittedLabel CanvasPainter::FitLabel(const PixelRect& r, const std::string& english, float ownSize,
                                                   float unit, bool bold, engine::TextAnchor align,
                                                   engine::Color color) {
    // The label keeps its English text; the player reads it in the chosen language and size.
    const std::string text = StringTable::Localize(english);
    const TextCache::Fitted fitted = texts_.Fit(text, ownSize, unit, ReadingSettings::textScale(), bold, r.w, r.h, align, color);
    const TextCache::Label* label = fitted.label;
    if (!label) return {};
    // One line sits with its letters in the middle of the box, whatever room its typeface
    // keeps above and below them; lines of a paragraph keep their spacing.
    const bool oneLine = static_cast<float>(label->height) <= fitted.size * 1.6f;
    const float middle = oneLine ? static_cast<float>(label->inkTop + label->inkBottom) * 0.5f
                                 : static_cast<float>(label->height) * 0.5f;
    PixelRect dst{r.x, r.y + r.h * 0.5f - middle, static_cast<float>(label->width), static_cast<float>(label->height)};
    if (align == engine::TextAnchor::Center) dst.x = r.x + (r.w - dst.w) * 0.5f;
    if (align == engine::TextAnchor::Right) dst.x = r.x + r.w - dst.w;
    return {label, dst};
}

void CanvasPainter::DrawLabelIn(const PixelRect& r, const std::string& english, float ownSize, float unit, bool bold,
                                engine::Color color, engine::TextAnchor align, float rotation) {
    const FittedLabel fitted = FitLabel(r, english, ownSize, unit, bold, align, color);
    if (!fitted.label) return;
    const TextCache::Label& label = *fitted.label;
    tint(label.texture, label.tinted ? engine::Color{1, 1, 1, color.a} : color);
    Copy(label.texture, {0, 0, label.width, label.height}, fitted.at, r, rotation, false, false);
}

void CanvasPainter::FillRect(const Letterbox& box, const engine::CanvasRect& rect, engine::Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, color.a < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    const SDL_Rect d = whole(box.ToPixel(rect));
    SDL_RenderFillRect(renderer_, &d);
}

void CanvasPainter::DrawLabel(const Letterbox& box, const engine::CanvasRect& rect, const std::string& text,
                              float fontSize, bool bold, engine::Color color, engine::TextAnchor align) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    DrawLabelIn(box.ToPixel(rect), text, fontSize * box.scale(), box.scale(), bold, color, align, 0.0f);
}

}  // namespace app
