/*
 * Turns text into textures of one renderer and keeps them from frame to frame. Fit looks for a
 * size that suits a box by asking Get for smaller and smaller labels, and Get renders what it
 * doesn't yet hold. Text the first typeface covers is laid out by SDL_ttf; other text is broken
 * into lines and joined from runs of several typefaces. The frame count, advanced by EndFrame,
 * stamps each label when it is asked for and decides when it is let go.
 */
#include "app/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace app {
namespace {
constexpr long kForgetFrames = 300;
constexpr int kMaxPixelSize = 600;

int wrapAlign(engine::TextAnchor a) {
    switch (a) {
        case engine::TextAnchor::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAnchor::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Where a line may break: after a space, and on either side of a CJK letter.
bool breaksAround(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

// Cuts a paragraph into the smallest parts a line may break between: "ab cd" gives "ab " and "cd",
// and a CJK letter stands alone. An empty paragraph gives no pieces.
std::vector<std::string> pieces(const std::string& paragraph) {
    std::vector<std::string> out(1);
    for (char32_t c : DecodeUtf8(paragraph)) {
        // Closes the piece before a CJK letter, unless the last round has already opened an empty
        // one.
        if (breaksAround(c) && !out.back().empty()) out.emplace_back();
        AppendUtf8(out.back(), c);
        if (c == ' ' || breaksAround(c)) out.emplace_back();
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
// The first and one past the last row of a rendered label that a letter covers.
std::pair<int, int> inkRows(SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return {0, surface->h};
    const Uint32 alpha = surface->format->Amask;
    int top = surface->h, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the width, so the row is found in bytes before it
        // is read as pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (alpha ? (row[x] & alpha) != 0 : row[x] != 0) {
                top = std::min(top, y);
                bottom = y + 1;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    // A label with nothing covered, such as one of spaces, counts as covered over its whole
    // height.
    return top < bottom ? std::pair{top, bottom} : std::pair{0, surface->h};
}
}  // namespace

// The comma makes SDL_ttf start, unless it is running already, before the chain receives the
// fonts.
TextCache::TextCache(SDL_Renderer* renderer, const FontFiles& fonts)
    : renderer_(renderer), chain_((TTF_WasInit() || TTF_Init() == 0, fonts)) {}

// SDL destroys a renderer's textures along with it, so the cache has to go before its renderer.
TextCache::~TextCache() {
    for (auto& [key, label] : labels_) SDL_DestroyTexture(label.texture);
}

// The label stays the cache's own. The pointer holds until Forget erases the label, which can
// happen inside a later Get when a typeface has arrived.
const TextCache::Label* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                       engine::TextAnchor align, engine::Color color) {
    if (!ready() || text.empty()) return nullptr;
    // A typeface arrived: the labels drawn without it are drawn again.
    if (arrivals_ != FontChain::arrivals) {
        arrivals_ = FontChain::arrivals;
        chain_.LookAgain();
        // No label's age is below zero, so this drops them all, even those used in this frame.
        Forget(0);
        colouredTexts_.clear();
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 1);
    // All that shapes the label goes into the key. Colour is left out because ordinary labels are
    // rendered white, so one texture serves for every colour.
    std::string key = std::to_string(pixelSize) + ':' + std::to_string(wrapWidth) + ':' + (bold ? 'b' : 'r') +
                      static_cast<char>('0' + static_cast<int>(align)) + text;
    const SDL_Color tint{channel(color.r), channel(color.g), channel(color.b), 255};
    // A label with colour letters is kept once for each colour it is drawn in.
    if (colouredTexts_.count(key))
        key += '#' + std::to_string(tint.r) + ',' + std::to_string(tint.g) + ',' + std::to_string(tint.b);
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    bool tinted = false;
    SDL_Surface* surface = Render(text, pixelSize, bold, wrapWidth, align, tint, tinted);
    if (!surface) return nullptr;
    if (tinted && !colouredTexts_.count(key)) {
        colouredTexts_.insert(key);
        key += '#' + std::to_string(tint.r) + ',' + std::to_string(tint.g) + ',' + std::to_string(tint.b);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Size and ink rows are read now, while the pixels still exist; the surface is freed just
    // below.
    const auto [inkTop, inkBottom] = inkRows(surface);
    Label label{texture, surface->w, surface->h, frame_, tinted, inkTop, inkBottom};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &labels_.emplace(std::move(key), label).first->second;
}

// Starts at the larger of the label's own size and the readable one, times textScale, then shrinks
// by steps of 12 percent. If even the last size is too big, that label is still returned, with
// fits false.
TextCache::Fitted TextCache::Fit(const std::string& text, float ownSize, float unit, float textScale, bool bold,
                                 float boxWidth, float boxHeight, engine::TextAnchor align, engine::Color color) {
    const int wrap = static_cast<int>(std::lround(boxWidth));
    const float readable = kReadableUnits * unit;
    const float asked = std::max(ownSize, readable);
    // Shrunk to fit, a label stays readable while its own size is; a smaller one may shrink
    // to half its own size, as any label may in a box too small for it.
    const float smallest = ownSize < readable ? ownSize * 0.5f : std::max(ownSize * 0.5f, readable);
    const bool oneLine = text.find('\n') == std::string::npos && boxHeight < asked * 2.3f;
    // A box too low for two lines must not get a wrapped label: at size 20 in a box 40 high the
    // limit is 32, which two lines exceed. The spare pixel of width allows for the rounding of the
    // wrap width.
    const auto fits = [&](const Label* label, float size) {
        return static_cast<float>(label->height) <= (oneLine ? std::min(size * 1.6f, boxHeight * 1.1f) : boxHeight * 1.1f) &&
               static_cast<float>(label->width) <= boxWidth + 1.0f;
    };
    Fitted f{Get(text, static_cast<int>(std::lround(asked * textScale)), bold, wrap, align, color), asked * textScale, false};
    // The last step lands on the smallest size allowed, so a label that fits there is drawn
    // there rather than spilling one step above it.
    while (f.label && !fits(f.label, f.size) && f.size > smallest && f.size >= 6.0f) {
        // From 20 with a smallest size of 16 the steps are 20, 17.6 and 16, since 15.5 is raised
        // to the limit.
        f.size = std::max(f.size * 0.88f, smallest);
        f.label = Get(text, static_cast<int>(std::lround(f.size)), bold, wrap, align, color);
    }
    f.fits = f.label && fits(f.label, f.size);
    return f;
}

SDL_Surface* TextCache::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                               engine::TextAnchor align, SDL_Color color, bool& tinted) {
    tinted = false;
    if (!chain_.FirstDrawsAll(text)) return Compose(text, pixelSize, bold, wrapWidth, align, color, tinted);
    TTF_Font* font = chain_.First(pixelSize, bold);
    // The alignment is a state of the font, not an argument of the render call, so it is set each
    // time.
    TTF_SetFontWrappedAlign(font, wrapAlign(align));
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                          static_cast<Uint32>(wrapWidth));
}

// Spaces at the end are not measured, so a word that just fits isn't pushed to the next line by
// the space after it.
int TextCache::MeasureLine(const std::string& line, int pixelSize, bool bold) {
    int width = 0;
    for (const FontChain::Run& run : chain_.Runs(trimmed(line))) width += chain_.Width(run, pixelSize, bold);
    return width;
}

// Works in three passes: break the text into lines, render each line's runs and note their places,
// then blit them onto one canvas once the widest line is known. The caller owns the surface; null
// means nothing could be drawn.
SDL_Surface* TextCache::Compose(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                engine::TextAnchor align, SDL_Color color, bool& tinted) {
    // The lines, each filled with as many pieces as fit the width.
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test includes the end of the text, so a final line break yields one more, empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        for (const std::string& piece : pieces(text.substr(start, end - start))) {
            if (!line.empty() && MeasureLine(line + piece, pixelSize, bold) > wrapWidth) {
                lines.push_back(trimmed(line));
                line.clear();
            }
            // A piece wider than the whole line is cut between letters.
            if (line.empty() && MeasureLine(piece, pixelSize, bold) > wrapWidth) {
                for (char32_t c : DecodeUtf8(piece)) {
                    std::string letter;
                    AppendUtf8(letter, c);
                    // A joining character stays with the letter before it, even when the line
                    // grows past the width.
                    if (!line.empty() && !FontChain::joins(c) &&
                        MeasureLine(line + letter, pixelSize, bold) > wrapWidth) {
                        lines.push_back(line);
                        line.clear();
                    }
                    // What remains after the last cut stays in the line, and the next pieces
                    // follow it.
                    line += letter;
                }
                continue;
            }
            line += piece;
        }
        lines.push_back(trimmed(line));
        start = end + 1;
    }

    for (const std::string& line : lines)
        for (const FontChain::Run& run : chain_.Runs(line))
            if (chain_.Coloured(run.face)) tinted = true;
    // One run in a coloured face gives the whole label its final colour here, because colouring
    // the texture afterwards would also alter the colour letters.
    const SDL_Color ink = tinted ? color : SDL_Color{255, 255, 255, 255};

    struct Placed {
        SDL_Surface* surface;
        int x, y;
    };
    std::vector<Placed> placed;
    int width = 0, height = 0;
    for (const std::string& line : lines) {
        const std::vector<FontChain::Run> runs = chain_.Runs(line);
        int ascent = 0, descent = 0;
        for (const FontChain::Run& run : runs) {
            int a = 0, d = 0;
            chain_.Extent(run, pixelSize, a, d);
            ascent = std::max(ascent, a);
            descent = std::max(descent, d);
        }
        if (runs.empty()) {
            // An empty line has no runs, so a default run lends it a height.
            chain_.Extent(FontChain::Run{}, pixelSize, ascent, descent);
        }
        int x = 0;
        for (const FontChain::Run& run : runs) {
            int a = 0, d = 0;
            chain_.Extent(run, pixelSize, a, d);
            SDL_Surface* s = chain_.Render(run, pixelSize, bold, ink);
            if (!s) continue;
            // Lowers shorter runs onto a shared baseline: with a line ascent of 30, a run of
            // ascent 24 starts 6 pixels down.
            placed.push_back({s, x, height + ascent - a});
            x += s->w;
        }
        width = std::max(width, x);
        placed.push_back({nullptr, x, 0});  // ends the line, with its width, to align it across the widest
        height += ascent + descent;
    }
    if (width <= 0 || height <= 0) {
        // The line-end entries hold null, which SDL_FreeSurface ignores.
        for (const Placed& p : placed) SDL_FreeSurface(p.surface);
        return nullptr;
    }
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        for (const Placed& p : placed) SDL_FreeSurface(p.surface);
        return nullptr;
    }
    // Blending onto the letters' own colour at no opacity keeps their edges from darkening.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, ink.r, ink.g, ink.b, 0));
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].surface) continue;
        const int lineWidth = placed[i].x;
        // In a label 200 wide, a line of 120 starts at 0, 80 or 40 for left, right or centre.
        const int left = align == engine::TextAnchor::Left    ? 0
                         : align == engine::TextAnchor::Right ? width - lineWidth
                                                              : (width - lineWidth) / 2;
        for (std::size_t k = lineStart; k < i; ++k) {
            SDL_Rect to{left + placed[k].x, placed[k].y, placed[k].surface->w, placed[k].surface->h};
            SDL_SetSurfaceBlendMode(placed[k].surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(placed[k].surface, nullptr, canvas, &to);
            SDL_FreeSurface(placed[k].surface);
        }
        lineStart = i + 1;
    }
    return canvas;
}

void TextCache::EndFrame() {
    ++frame_;
    // Sweeping only every 60 frames means a label goes when it has been unused for 300 to 359
    // frames.
    if (frame_ % 60 == 0) Forget(kForgetFrames);
}

void TextCache::Forget(long unusedFrames) {
    std::erase_if(labels_, [&](const auto& entry) {
        if (frame_ - entry.second.lastUsed < unusedFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace app
