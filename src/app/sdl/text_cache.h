#pragma once
// Labels as textures of one renderer, white (tinted when drawn), wrapped to their box and
// kept while they are shown.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "app/sdl/font_locator.h"
#include "platform/widgets/text.h"

namespace app {

class TextCache {
public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, const FontFiles& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False (with the reason in SDL's error) when the typeface could not be opened.
    bool ready() const { return regular_ && bold_; }
    // The label at `pixelSize`, wrapped at `wrapWidth` pixels; null when it cannot be drawn.
    const Label* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, engine::TextAnchor align);
    void EndFrame();
    // Lets go of every label not drawn in the last `unusedFrames` frames.
    void Forget(long unusedFrames);

private:
    SDL_Renderer* renderer_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    std::unordered_map<std::string, Label> labels_;
    long frame_ = 0;
};

}  // namespace app
