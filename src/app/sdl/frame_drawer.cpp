#include "app/sdl/frame_drawer.h"

#include <SDL_image.h>

#include <cstdint>

#include "app/png_writer.h"
#include "app/sdl/advert_cover_painter.h"
#include "app/sdl/focus_ring_painter.h"
#include "core/screen_notice.h"
#include "platform/engine/engine.h"
#include "platform/files/file_ops.h"
#include "platform/widgets/input_field.h"

namespace app {

std::unique_ptr<FrameDrawer> FrameDrawer::Create(SDL_Renderer* renderer, const std::string& assetFolder,
                                                 std::string& error) {
    FontFiles fonts;
    if (!LocateFonts(fonts, error)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    auto drawer = std::make_unique<FrameDrawer>(renderer, assetFolder, fonts);
    drawer->overlay = [](CanvasPainter& painter, const Letterbox& box) {
        const bool cover = PaintAdvertCover(painter, box);
        return PaintFocusRing(painter, box) || cover;
    };
    if (!drawer->texts_.ready()) {
        error = "cannot open the font " + fonts.regular + ": " + TTF_GetError();
        return nullptr;
    }
    return drawer;
}

namespace {
const FrameDrawer* typingDrawer = nullptr;
}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const std::string& assetFolder, const FontFiles& fonts)
    : renderer_(renderer), sprites_(renderer, assetFolder), texts_(renderer, fonts), painter_(renderer, sprites_, texts_) {
    typingDrawer = this;
    engine::InputField::drawable = [this](char32_t letter) { return texts_.CanDraw(letter); };
    engine::InputField::refused = [] { ScreenNotice::Show("That letter cannot be shown"); };
}

FrameDrawer::~FrameDrawer() {
    if (picture_) SDL_DestroyTexture(picture_);
    if (typingDrawer != this) return;
    typingDrawer = nullptr;
    engine::InputField::drawable = nullptr;
    engine::InputField::refused = nullptr;
}

void FrameDrawer::PrepareFrame(int w, int h) { painter_.PreparePictures(Letterbox(w, h), CollectDrawCommands()); }

void FrameDrawer::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    sprites_.SetRenderer(renderer);
    texts_.SetRenderer(renderer);
    painter_.SetRenderer(renderer);
}

Letterbox FrameDrawer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox(w, h);
}

void FrameDrawer::KeepPicture(bool keep) {
    SDL_RendererInfo info{};
    keepPicture_ = keep && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    damage_.Forget();
}

void FrameDrawer::KeepScreen(bool keep) {
    keepScreen_ = keep;
    damage_.Forget();
    // Drawn straight on the output, the picture needs no texture of its own until an overlay shows.
    if (keep && picture_) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
}

SDL_Texture* FrameDrawer::Picture(int w, int h) {
    if (picture_ && w == pictureW_ && h == pictureH_) return picture_;
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    pictureW_ = w;
    pictureH_ = h;
    damage_.Forget();
    if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    return picture_;
}

void FrameDrawer::Draw() {
    const Letterbox box = letterbox();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const PixelBox whole{0, 0, w, h};
    shown_.assign(1, whole);
    if (keepScreen_ && !overlaid_) {
        // The output holds the last frame: what changed is drawn again straight on it.
        painter_.PaintOver(box, CollectDrawCommands(), damage_);
        if (damage_.parts()) shown_ = *damage_.parts();
    } else if (SDL_Texture* kept = keepPicture_ ? Picture(w, h) : nullptr;
               painter_.Paint(box, CollectDrawCommands(), kept, &damage_)) {
        // Under an overlay, and where the output keeps nothing, a frame that changed in parts
        // is drawn into the kept picture and copied out whole, the overlay over the copy.
        SDL_RenderCopy(renderer_, kept, nullptr, nullptr);
    } else if (!kept && keepScreen_) {
        // Drawn without a kept picture, the frame was not followed.
        damage_.Forget();
    }
    overlaid_ = overlay && overlay(painter_, box);
    if (overlaid_) shown_.assign(1, whole);
    if (!shown_.empty()) ++framesDrawn_;
    // A new scene lets go of what the last one showed and this one does not.
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (scene.name() != shownScene_) {
        shownScene_ = scene.name();
        sprites_.Forget(1);
        texts_.Forget(1);
    }
    sprites_.EndFrame();
    texts_.EndFrame();
}

bool FrameDrawer::SavePng(const std::string& file, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) error = "cannot read the screen for the screenshot " + file + ": " + SDL_GetError();
    // A screenshot shows the screen, which has no see-through parts: the PNG has no alpha.
    std::string png;
    if (ok) ok = EncodePng(static_cast<const std::uint32_t*>(shot->pixels), w, h, shot->pitch, png, error);
    if (shot) SDL_FreeSurface(shot);
    // Written as the save is, a new file put in place: a link at `file` is replaced, never
    // written through.
    if (ok) {
        if (const engine::FileResult written = engine::WriteFileDurably(file, png); !written) {
            error = "cannot write the screenshot " + file + ": " + written.reason;
            ok = false;
        }
    }
    return ok;
}

}  // namespace app
