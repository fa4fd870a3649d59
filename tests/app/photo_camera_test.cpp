// Photos: the chosen objects drawn alone into a PNG of the asked size, written durably.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/png_writer.h"
#include "app/sdl/photo_camera.h"
#include "platform/widgets/image.h"
#include "support/engine_fixture.h"

namespace {
using engine::Color;

// Builds a small scene of tinted boxes, has the camera photograph chosen objects and reads the
// written PNG back to check single pixels. SetUp makes a temporary art folder before it creates
// the camera on it, and TearDown lets go in the opposite order. Boxes are placed in canvas units
// with the origin at the centre and y upwards, while pixels count from the top-left corner. The
// PNG encoder is also tested alone, from a pixel buffer to memory and back, with no camera or file
// between.
class PhotoCameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A plain white picture the boxes are tinted from: an image without a picture draws nothing.
        assets = testsupport::MakeTempFolder("dressup-photo-art");
        std::filesystem::create_directories(assets / "fixture");
        // The temporary stream closes at the end of the statement, so the picture is complete on
        // disk before the camera is created. Its aspect ratio is set to none so that the square
        // drawing can stretch over boxes such as 400 x 800.
        std::ofstream(assets / "fixture/white.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="0" y="0" width="10" height="10" fill="#ffffff"/></svg>)";
        std::string error;
        camera = app::PhotoCamera::Create(assets.string(), error);
        ASSERT_TRUE(camera) << error;
    }
    void TearDown() override {
        camera.reset();
        std::filesystem::remove_all(assets);
        EngineTest::TearDown();
    }
    engine::GameObject& Box(const std::string& name, glm::vec3 at, glm::vec2 size, Color color) {
        auto& o = Object(name);
        o.transform.localPosition = at;
        auto& image = o.AddComponent<engine::Image>();
        image.size = size;
        image.color = color;
        image.sprite = "fixture/white";
        return o;
    }
    // The colour of the PNG at a pixel, 0xRRGGBB.
    static Uint32 PixelOf(SDL_Surface* s, int x, int y) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // The pitch is in bytes and may include padding, so the row is found on a byte pointer
        // before the cast to pixels.
        const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch)[x];
        SDL_FreeSurface(argb);
        return p & 0xFFFFFFu;
    }
    std::filesystem::path assets;
    std::unique_ptr<app::PhotoCamera> camera;
};

TEST_F(PhotoCameraTest, PhotoShowsItsSubjectsAloneAtTheAskedSize) {
    auto& backdrop = Box("Backdrop", {0, 0, 0}, {1080, 1920}, Color{0, 0, 1, 1});
    auto& model = Box("Model", {0, 0, 0}, {400, 800}, Color{1, 0, 0, 1});
    auto& hat = model.AddChild("Hat").AddComponent<engine::Image>();  // white, on the model
    hat.size = {100, 100};
    hat.sprite = "fixture/white";
    Box("Control", {0, 700, 0}, {1080, 200}, Color{0, 1, 0, 1});           // over both, not in the photo
    const std::string path = (dataDir / "photo.png").string();

    // The model is listed before the backdrop, yet it must show in front: the order of this list
    // does not decide what covers what.
    engine::PhotoRequest request{{&model, &backdrop}, path};
    ASSERT_TRUE(camera->Take(request));

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    EXPECT_EQ(PixelOf(png, 540, 960), 0xFFFFFFu);   // the hat, at the centre
    EXPECT_EQ(PixelOf(png, 540, 700), 0xFF0000u);   // the model
    // Row 260 is canvas y 960 - 260 = 700, the middle of the control, so green here would mean
    // that an object outside the request was drawn.
    EXPECT_EQ(PixelOf(png, 540, 260), 0x0000FFu);   // the backdrop where the control is on screen
    EXPECT_EQ(PixelOf(png, 10, 1900), 0x0000FFu);
    SDL_FreeSurface(png);

    request.width = 270;
    request.height = 480;
    ASSERT_TRUE(camera->Take(request));
    png = IMG_Load(path.c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 270);
    // At a quarter of the size, row 175 stands for row 700 of the full photo: on the model, above
    // the hat.
    EXPECT_EQ(PixelOf(png, 135, 175), 0xFF0000u);
    SDL_FreeSurface(png);
}

TEST_F(PhotoCameraTest, FailedWriteKeepsTheOldFileAndSaysWhy) {
    auto& model = Box("Model", {0, 0, 0}, {400, 800}, Color{1, 0, 0, 1});
    const std::string path = (dataDir / "photo.png").string();
    std::ofstream(path) << "old";
    engine::FaultyFileOps faulty(2, engine::FaultyFileOps::Mode::Once, ENOSPC);
    engine::FileOps::Scoped installed(faulty);
    const engine::FileResult result = camera->Take({{&model}, path});
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find("No space left on device"), std::string::npos) << result.reason;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "old");
    // One side of zero is enough for a refusal, even with a height of 10.
    EXPECT_FALSE(camera->Take({{&model}, path, 0, 10}));  // no picture of no pixels
}

TEST(PngWriterTest, WrittenPictureReadsBackPixelForPixel) {
    // A few rows make one band; a tall picture is packed in several bands side by side.
    for (const auto [w, h] : {std::pair{37, 5}, std::pair{300, 701}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
        // Each 97 pixels hold 60 of one colour and 37 scrambled ones, so both even and noisy data
        // are packed. The shift by 8 leaves 24 bits, which keeps the alpha at FF.
        for (int i = 0; i < w * h; ++i)
            pixels[static_cast<std::size_t>(i)] = 0xFF000000u | (i % 97 < 60 ? 0x336699u : static_cast<std::uint32_t>(i * 2654435761u >> 8));
        std::string png, error;
        ASSERT_TRUE(app::EncodePng(pixels.data(), w, h, w * 4, png, error)) << error;
        // SDL reads straight from the string's memory, so png must stay unchanged until the load
        // is done; the 1 in the next call closes the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        SDL_Surface* read = IMG_Load_RW(rw, 1);
        ASSERT_TRUE(read) << IMG_GetError();
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(reinterpret_cast<const Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch)[x],
                          pixels[static_cast<std::size_t>(y * w + x)]) << x << "," << y;
        SDL_FreeSurface(argb);
        SDL_FreeSurface(read);
    }
}

}  // namespace
#endif
