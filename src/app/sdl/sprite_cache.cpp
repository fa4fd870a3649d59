#include "app/sdl/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace app {
namespace {
// A picture whose size changed within this many frames is still moving.
constexpr long kSettleFrames = 12;
// Pictures unused this long are let go.
constexpr long kForgetFrames = 600;
constexpr std::size_t kMaxRastersPerPicture = 8;
constexpr int kMaxSide = 4096;

bool opaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) {
                all = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all;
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
        for (auto& r : art.rasters) SDL_DestroyTexture(r.texture);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

SpriteCache::Art& SpriteCache::Find(const std::string& name) {
    auto [it, added] = art_.try_emplace(name);
    Art& art = it->second;
    if (!added) return art;
    // Names come from scene content: keep them to plain relative paths inside the folder.
    const bool safe = !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
                      name.find('\\') == std::string::npos;
    std::ifstream in(folder_ + "/" + name + ".svg", std::ios::binary);
    if (safe && in) {
        std::stringstream text;
        text << in.rdbuf();
        art.ok = art.document.Parse(text.str());
    }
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

SpriteCache::Raster* SpriteCache::Draw(Art& art, const std::string& name, int w, int h) {
    const std::string text = art.document.SizedText(w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        engine::Log::Warning("Cannot draw the picture '" + name + "': " + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        art.ok = false;
        return nullptr;
    }
    Raster r{texture, surface->w, surface->h, opaque(surface), frame_};
    SDL_FreeSurface(surface);
    if (art.rasters.size() >= kMaxRastersPerPicture) {
        auto oldest = std::min_element(art.rasters.begin(), art.rasters.end(),
                                       [](const Raster& a, const Raster& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(oldest->texture);
        art.rasters.erase(oldest);
    }
    art.lastDrawn = frame_;
    art.rasters.push_back(r);
    return &art.rasters.back();
}

const SpriteCache::Raster& SpriteCache::Get(const std::string& name, int w, int h) {
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    Art& art = Find(name);
    if (!art.ok) return Placeholder();
    Raster* best = nullptr;
    for (auto& r : art.rasters) {
        if (r.width == w && r.height == h) {
            best = &r;
            break;
        }
        if (!best || mismatch(r, w, h) < mismatch(*best, w, h)) best = &r;
    }
    const bool exact = best && best->width == w && best->height == h;
    const bool moving = !alwaysExact_ && frame_ - art.lastDrawn < kSettleFrames;
    if (!exact && !(best && moving)) best = Draw(art, name, w, h);
    if (!best) return Placeholder();
    best->lastUsed = frame_;
    return *best;
}

const SpriteCache::Raster& SpriteCache::Placeholder() {
    if (placeholder_.texture) return placeholder_;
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
    placeholder_.opaque = true;
    return placeholder_;
}

void SpriteCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto& [name, art] : art_)
        std::erase_if(art.rasters, [&](const Raster& r) {
            if (frame_ - r.lastUsed < kForgetFrames) return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
}

std::size_t SpriteCache::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, art] : art_)
        for (const auto& r : art.rasters) bytes += static_cast<std::size_t>(r.width) * r.height * 4;
    return bytes;
}

}  // namespace app
