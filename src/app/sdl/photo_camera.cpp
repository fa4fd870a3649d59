/*
 * Filters the scene's draw commands down to the requested objects, paints them with a software
 * renderer and turns the pixels into a PNG. Take runs Draw, then Encode, then writes the file.
 * Draw leaves its result in surface_, which belongs to a cached Canvas and which Encode reads, so
 * Encode needs a successful Draw before it. A later Draw at the same size paints over those
 * pixels.
 */
#include "app/sdl/photo_camera.h"

#include <cerrno>
#include <unordered_set>

#include "app/asset_folder.h"
#include "app/photo_camera.h"
#include "app/png_writer.h"
#include "platform/files/log.h"

namespace app {

// A software renderer on a picture in memory, with its own caches.
struct PhotoCamera::Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SpriteCache> sprites;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<CanvasPainter> painter;
    // The order matters: the painter refers to both caches, the caches hold textures of the
    // renderer, and the renderer draws into the surface, so each goes before what it uses.
    ~Canvas() {
        painter.reset();
        texts.reset();
        sprites.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

namespace {
constexpr int kMaxSide = 4096;

// True when `o` or one of its ancestors is a subject, so naming a parent brings its whole subtree
// into the picture.
bool under(const engine::GameObject* o, const std::unordered_set<const engine::GameObject*>& subjects) {
    for (; o; o = o->parent())
        if (subjects.count(o)) return true;
    return false;
}

}  // namespace

std::unique_ptr<PhotoCamera> PhotoCamera::Create(const std::string& assetFolder, std::string& error) {
    FontFiles fonts;
    if (!LocateFonts(fonts, error)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    return std::unique_ptr<PhotoCamera>(new PhotoCamera(assetFolder, fonts));
}

PhotoCamera::PhotoCamera(const std::string& assetFolder, const FontFiles& fonts) : folder_(assetFolder), fonts_(fonts) {}
PhotoCamera::~PhotoCamera() = default;

// Finds the set-up of exactly this size or builds one. The vector holds pointers, so a returned
// Canvas stays put when later sizes are added. If the renderer fails, the half-built Canvas frees
// its surface on return.
PhotoCamera::Canvas* PhotoCamera::CanvasOf(int width, int height, std::string& error) {
    for (auto& c : canvases_)
        if (c->surface->w == width && c->surface->h == height) return c.get();
    auto c = std::make_unique<Canvas>();
    c->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    c->renderer = c->surface ? SDL_CreateSoftwareRenderer(c->surface) : nullptr;
    if (!c->renderer) {
        error = std::string("cannot draw a picture: ") + SDL_GetError();
        return nullptr;
    }
    c->sprites = std::make_unique<SpriteCache>(c->renderer, folder_);
    c->texts = std::make_unique<TextCache>(c->renderer, fonts_);
    c->painter = std::make_unique<CanvasPainter>(c->renderer, *c->sprites, *c->texts);
    // Each picture exact at its size, copied straight into the picture in memory.
    c->sprites->SetAlwaysExact(true);
    // Set before the first paint, since the cache decides whether to keep a picture's pixels at
    // the moment it makes the texture.
    c->sprites->SetKeepPixels(true);
    c->painter->DrawDirectlyInto(c->surface);
    canvases_.push_back(std::move(c));
    return canvases_.back().get();
}

bool PhotoCamera::Draw(const engine::PhotoRequest& request, std::string& error) {
    // Sides from 1 to 4096 pass; 4097 or 0 is refused before anything is allocated, and surface_
    // keeps the earlier picture.
    if (request.width <= 0 || request.height <= 0 || request.width > kMaxSide || request.height > kMaxSide) {
        error = "a picture of " + std::to_string(request.width) + " x " + std::to_string(request.height) +
                " pixels cannot be taken";
        return false;
    }
    Canvas* canvas = CanvasOf(request.width, request.height, error);
    if (!canvas) return false;
    std::unordered_set<const engine::GameObject*> subjects;
    for (const auto& s : request.subjects)
        if (s) subjects.insert(s.get());
    std::vector<DrawCommand> commands = CollectDrawCommands();
    // Keeps the remaining commands in their order. With no subjects, or only null ones, every
    // command goes.
    std::erase_if(commands, [&](const DrawCommand& c) {
        const engine::Widget* w = c.image ? static_cast<const engine::Widget*>(c.image) : c.text;
        return !under(&w->gameObject(), subjects);
    });
    canvas->painter->Paint(Letterbox(request.width, request.height), commands);
    // Ages the caches per picture drawn at this size, not per screen frame.
    canvas->sprites->EndFrame();
    canvas->texts->EndFrame();
    surface_ = canvas->surface;
    // A photo has no see-through parts.
    for (int y = 0; y < surface_->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
        // Sets alpha alone: 0x00102030 becomes 0xFF102030.
        for (int x = 0; x < surface_->w; ++x) row[x] |= 0xFF000000u;
    }
    return true;
}

bool PhotoCamera::Encode(std::string& png, std::string& error) const {
    if (!surface_) {
        error = "no picture drawn";
        return false;
    }
    return EncodePng(static_cast<const std::uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch,
                     png, error);
}

// Drawing and encoding failures both come back as EIO with the reason; nothing is written then.
engine::FileResult PhotoCamera::Take(const engine::PhotoRequest& request) {
    std::string error, png;
    if (!Draw(request, error) || !Encode(png, error)) return engine::FileResult::Fail(EIO, error);
    return request.replaces ? engine::WriteFileDurably(request.path, png) : engine::WriteNewFileDurably(request.path, png);
}

// A failed set-up only logs a warning and installs no service.
void InstallPhotoCamera() {
    std::string error;
    auto camera = PhotoCamera::Create(AssetFolder(), error);
    if (!camera) {
        engine::Log::Warning("Photos cannot be taken: " + error);
        return;
    }
    engine::Photo::SetService(std::move(camera));
}

}  // namespace app
