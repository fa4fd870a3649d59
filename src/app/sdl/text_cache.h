#pragma once
// Labels as textures of one renderer, white (tinted when drawn), wrapped to their box and
// kept while they are shown. A text the first typeface draws whole is drawn by SDL_ttf in one
// go; any other is laid out here in runs of the font chain, line by line. A label with colour
// letters (emoji) is drawn in its colour already, so that the tint leaves the emoji as they are.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/sdl/font_chain.h"
#include "app/sdl/font_locator.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"

namespace app {

class TextCache {
public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
        bool tinted = false;  // drawn in the colour asked for: only its opacity is left to apply
        // The rows its letters cover, from the top (the line's height when it has none): a line
        // of Devanagari keeps deep room below its letters, so it is centred by these.
        int inkTop = 0, inkBottom = 0;
    };

    // Opens the typefaces; `renderer` may be null until SetRenderer, before any label is asked for.
    TextCache(SDL_Renderer* renderer, const FontFiles& fonts);
    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False (with the reason in SDL's error) when the typeface could not be opened.
    bool ready() const { return chain_.ready(); }
    // The label at `pixelSize`, wrapped at `wrapWidth` pixels; null when it cannot be drawn.
    const Label* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, engine::TextAnchor align,
                     engine::Color color = {});
    struct Fitted {
        const Label* label = nullptr;
        float size = 0;     // the pixel size it is drawn at
        bool fits = false;  // false: it spills even at the smallest size allowed
    };
    // The smallest size a label asks for, in canvas units: 12 CSS pixels on a phone 360 CSS
    // pixels wide.
    static constexpr float kReadableUnits = 36.0f;
    // The label for a box of boxWidth x boxHeight pixels, `unit` pixels to a canvas unit: at its
    // own size (a smaller one raised to the readable size) times the text size, or, when it
    // would spill, smaller down to half its own size, but not under the readable size while
    // its own is larger; in a box one line high it is kept to one line.
    Fitted Fit(const std::string& text, float ownSize, float unit, float textScale, bool bold, float boxWidth,
               float boxHeight, engine::TextAnchor align, engine::Color color = {});
    // Whether some typeface of the chain draws the letter.
    bool CanDraw(char32_t letter) { return chain_.CanDraw(letter); }
    // The text laid out as Get draws it, not kept: null when nothing of it can be drawn.
    SDL_Surface* Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, engine::TextAnchor align,
                        SDL_Color color, bool& tinted);
    void EndFrame();
    // Lets go of every label not drawn in the last `unusedFrames` frames.
    void Forget(long unusedFrames);

private:
    SDL_Surface* Compose(const std::string& text, int pixelSize, bool bold, int wrapWidth, engine::TextAnchor align,
                         SDL_Color color, bool& tinted);
    int MeasureLine(const std::string& line, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    FontChain chain_;
    std::unordered_map<std::string, Label> labels_;
    std::unordered_set<std::string> colouredTexts_;
    long frame_ = 0;
    int arrivals_ = 0;
};

}  // namespace app
