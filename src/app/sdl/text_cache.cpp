#include "app/sdl/text_cache.h"

#include <algorithm>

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
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontFiles& fonts) : renderer_(renderer) {
    if (!TTF_WasInit()) TTF_Init();
    regular_ = TTF_OpenFont(fonts.regular.c_str(), 40);
    bold_ = TTF_OpenFont(fonts.bold.c_str(), 40);
    // One file for both faces: the bold one is drawn emboldened.
    if (bold_ && fonts.bold == fonts.regular) TTF_SetFontStyle(bold_, TTF_STYLE_BOLD);
}

TextCache::~TextCache() {
    for (auto& [key, label] : labels_) SDL_DestroyTexture(label.texture);
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

const TextCache::Label* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                       engine::TextAnchor align) {
    if (!ready() || text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 1);
    std::string key = std::to_string(pixelSize) + ':' + std::to_string(wrapWidth) + ':' + (bold ? 'b' : 'r') +
                      static_cast<char>('0' + static_cast<int>(align)) + text;
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = bold ? bold_ : regular_;
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontWrappedAlign(font, wrapAlign(align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Label label{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &labels_.emplace(std::move(key), label).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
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
