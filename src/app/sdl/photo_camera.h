#pragma once
// Draws chosen objects alone, as they are on screen now, into a picture of any size and
// writes it as a PNG: photos of the model and the outfit thumbnails.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sdl/canvas_painter.h"
#include "platform/widgets/photo.h"

namespace app {

class PhotoCamera : public engine::PhotoService {
public:
    // Null (with the reason) when drawing cannot be set up.
    static std::unique_ptr<PhotoCamera> Create(const std::string& assetFolder, std::string& error);
    ~PhotoCamera() override;

    engine::FileResult Take(const engine::PhotoRequest& request) override;
    // Draws the picture of a request into memory without writing it; false when it cannot.
    bool Draw(const engine::PhotoRequest& request, std::string& error);
    // The PNG file's bytes of the last picture drawn.
    bool Encode(std::string& png, std::string& error) const;
    SDL_Surface* surface() const { return surface_; }

private:
    struct Canvas;
    PhotoCamera(const std::string& assetFolder, const FontFiles& fonts);
    Canvas* CanvasOf(int width, int height, std::string& error);

    std::string folder_;
    FontFiles fonts_;
    // One drawing set-up per picture size asked for (a photo and a thumbnail).
    std::vector<std::unique_ptr<Canvas>> canvases_;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace app
