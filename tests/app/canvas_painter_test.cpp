// Drawing a small fixture scene offscreen and comparing it with the picture it should make.
#ifdef DRESSUP_HAS_SDL
#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "app/draw_list.h"
#include "app/frame_damage.h"
#include "app/letterbox.h"
#include "app/sdl/offscreen_canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {
using engine::Color;
using engine::Image;

constexpr int kWidth = 270, kHeight = 480;  // a quarter of the canvas in each direction

// Sets up a canvas that draws into memory and an expected surface of the same size. A test builds
// a scene, calls canvas->Draw, paints what should be there with Expect and compares the two by
// Mismatch, or it counts pixels of one colour. The pictures are small SVG files written to a
// temporary folder, so no test depends on real art; they don't keep their aspect ratio, so they
// fill a box of another shape.
class CanvasPainterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets = testsupport::MakeTempFolder("dressup-art");
        std::filesystem::create_directories(assets / "fixture");
        std::ofstream(assets / "fixture/green.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="0" y="0" width="10" height="10" fill="#00ff00"/></svg>)";
        // Two blocks corner to corner: drawn band by band over their paint.
        std::ofstream(assets / "fixture/steps.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="0" y="0" width="5" height="5" fill="#00ff00"/>)"
               R"(<rect x="5" y="5" width="5" height="5" fill="#00ff00"/></svg>)";
        // A backdrop in four colours, one a quarter.
        std::ofstream(assets / "fixture/quarters.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="0" y="0" width="5" height="5" fill="#ff0000"/><rect x="5" y="0" width="5" height="5" fill="#00ff00"/>)"
               R"(<rect x="0" y="5" width="5" height="5" fill="#0000ff"/><rect x="5" y="5" width="5" height="5" fill="#ffff00"/></svg>)";
        // A card with a see-through margin round it.
        std::ofstream(assets / "fixture/card.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="2" y="2" width="6" height="6" fill="#00ffff"/></svg>)";
        // The plain picture the boxes are tinted from.
        std::ofstream(assets / "fixture/white.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="0" y="0" width="10" height="10" fill="#ffffff"/></svg>)";
        std::string error;
        // The folder and its files are there before the canvas is created on it. On failure there
        // is no canvas, and the reason is in error.
        canvas = app::OffscreenCanvas::Create(kWidth, kHeight, assets.string(), error);
        ASSERT_TRUE(canvas) << error;
        expected = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    // Runs even when SetUp stopped at its ASSERT, so expected can still be null here, which
    // SDL_FreeSurface accepts. The canvas goes before the folder its pictures come from.
    void TearDown() override {
        canvas.reset();
        SDL_FreeSurface(expected);
        std::filesystem::remove_all(assets);
        EngineTest::TearDown();
    }

    // Adds a box at a place in canvas units, measured from the canvas's middle with y upwards. It
    // starts with the plain white picture, so color shows as given; a test that wants another
    // picture sets sprite on the returned image. With child false the image goes on parent itself,
    // which is moved to at, and name is not used.
    Image& Box(engine::GameObject& parent, const std::string& name, glm::vec3 at, glm::vec2 size, Color color,
               bool child = true) {
        auto& o = child ? parent.AddChild(name) : parent;
        o.transform.localPosition = at;
        auto& image = o.AddComponent<Image>();
        image.size = size;
        image.color = color;
        image.sprite = "fixture/white";
        return image;
    }
    // Paints the expected picture: a canvas rectangle in one colour.
    void Expect(glm::vec2 centre, glm::vec2 size, Uint32 argb) {
        // Halved because CanvasRect takes half extents. Four canvas units make one pixel: centre
        // {-200, 400} and size {400, 400} span x -400 to 0 and y 200 to 600, which gives pixels
        // from (35, 90), 100 wide and 100 high.
        const app::PixelRect r = app::Letterbox(kWidth, kHeight).ToPixel(engine::CanvasRect{centre, size * 0.5f, 0.0f});
        SDL_Rect d{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                   static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
        // The fill overwrites and doesn't blend, so calls must follow the order of drawing, and a
        // see-through colour has to be given already mixed.
        SDL_FillRect(expected, &d, argb);
    }
    // The share of pixels that differ from the expected picture by more than a small amount.
    double Mismatch() {
        long wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Uint32 a = canvas->Pixel(x, y);
                // pitch is in bytes and a pixel takes four, so pitch / 4 is the step from one row
                // to the next.
                const Uint32 b = static_cast<const Uint32*>(expected->pixels)[y * expected->pitch / 4 + x];
                // Compares blue, green and red and leaves alpha out. The first channel off by more
                // than 24 settles the pixel, and the break keeps it from being counted twice.
                for (int shift : {0, 8, 16})
                    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) {
                        ++wrong;
                        break;
                    }
            }
        // Of 129600 pixels, a limit of 0.005 lets fewer than 648 differ, which leaves room for
        // soft edges on turned or scaled boxes.
        return static_cast<double>(wrong) / (kWidth * kHeight);
    }
    // Counts the pixels of area that pass test. The area is not clipped here, so it must lie
    // inside the canvas.
    int CountPixels(SDL_Rect area, const std::function<bool(Uint32)>& test) {
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) n += test(canvas->Pixel(x, y));
        return n;
    }

    std::filesystem::path assets;
    std::unique_ptr<app::OffscreenCanvas> canvas;
    SDL_Surface* expected = nullptr;
};

TEST_F(CanvasPainterTest, DrawsInSceneOrderWithFillTurnDepthAndClipping) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0.2f, 0.2f, 0.8f, 1});
    Box(root, "Green", {-200, 400, 0}, {400, 400}, {1, 1, 1, 1}).sprite = "fixture/green";
    Box(root, "Over", {0, 400, 0}, {400, 200}, {1, 0, 0, 1});  // a later sibling lies on top
    // A quarter of 800 is 200, kept at the left end: from x -400 to -200, which is the rectangle
    // at centre -300 expected below.
    Box(root, "Bar", {0, -300, 0}, {800, 100}, {1, 1, 1, 1}).SetFillAmount(0.25f);
    Box(root, "Hidden", {0, 0, 0}, {1080, 1920}, {1, 0, 0, 1}).gameObject().SetActive(false);
    Box(root, "Turned", {0, -700, 0}, {400, 100}, {1, 1, 0, 1}).gameObject().transform.localEulerAngles = {0, 0, 90};
    // The scaling is about the canvas's middle, so the place doubles along with the size: {200,
    // -100} becomes {400, -200}, and 100 becomes 200.
    Box(root, "Near", {200, -100, -500}, {100, 100}, {0, 1, 0, 1});  // twice as near, twice as large
    auto& viewObject = root.AddChild("View");
    viewObject.transform.localPosition = {300, 700, 0};
    auto& view = viewObject.AddComponent<engine::ScrollView>();
    view.size = {200, 200};
    auto& content = viewObject.AddChild("Content");
    view.content = &content;
    // Wider than its view: 600 is cut to the view's 200, while the height of 100 fits and stays.
    Box(content, "Wide", {0, 0, 0}, {600, 100}, {1, 0.5f, 0, 1});

    canvas->Draw();

    // 0.2 and 0.8 of 255 are 51 and 204, hex 33 and CC. The calls follow the scene's order, so red
    // overwrites green where Over lies on it; the inactive Hidden gets no rectangle.
    Expect({0, 0}, {1080, 1920}, 0xFF3333CC);
    Expect({-200, 400}, {400, 400}, 0xFF00FF00);
    Expect({0, 400}, {400, 200}, 0xFFFF0000);
    Expect({-300, -300}, {200, 100}, 0xFFFFFFFF);
    Expect({0, -700}, {100, 400}, 0xFFFFFF00);
    Expect({400, -200}, {200, 200}, 0xFF00FF00);
    Expect({300, 700}, {200, 100}, 0xFFFF8000);
    EXPECT_LT(Mismatch(), 0.005);
}

TEST_F(CanvasPainterTest, ADrawerPreparedOnAnotherThreadBeforeItsRendererDrawsTheSameFrame) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0.2f, 0.2f, 0.8f, 1});
    Box(root, "Green", {-200, 400, 0}, {400, 400}, {1, 1, 1, 1}).sprite = "fixture/green";
    Box(root, "Steps", {200, -400, 0}, {300, 300}, {1, 1, 1, 1}).sprite = "fixture/steps";
    Box(root, "Turned", {0, -700, 0}, {400, 100}, {1, 1, 0, 1}).gameObject().transform.localEulerAngles = {0, 0, 90};
    auto& label = root.AddChild("Label").AddComponent<engine::Text>();
    label.size = {800, 200};
    label.text = "Dressup Studio";
    label.fontSize = 80;
    // The picture to compare with, drawn by the fixture's canvas before the second drawer exists.
    canvas->Draw();

    std::string error;
    std::unique_ptr<app::FrameDrawer> early;
    // Create gets no renderer here, and PrepareFrame works on the scene built above, so the scene
    // must stay unchanged until join. After join, early and error can be read without a race.
    std::thread start([&] {
        early = app::FrameDrawer::Create(nullptr, assets.string(), error);
        if (early) early->PrepareFrame(kWidth, kHeight);
    });
    start.join();
    ASSERT_TRUE(early) << error;
    // The pictures are drawn already, before there is anything to make textures on.
    EXPECT_GT(early->sprites().textureBytes(), 0u);
    SDL_Surface* later = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(later);
    ASSERT_TRUE(renderer) << SDL_GetError();
    // As the canvas draws, straight into its picture.
    early->DrawDirectlyInto(later);
    // The renderer is handed over only now, so textures can be made from here on.
    early->Attach(renderer);
    early->Draw();
    long differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += canvas->Pixel(x, y) != static_cast<const Uint32*>(later->pixels)[y * later->pitch / 4 + x];
    // No tolerance: the two must agree in every pixel, also along the turned box and the letters.
    EXPECT_EQ(differing, 0);
    // The order matters: destroying a renderer frees its textures, so the drawer that uses them
    // goes first, and the surface goes last because the renderer draws into it.
    early.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(later);
}

// A frame drawn whole goes straight to the screen and leaves the kept picture behind; a frame
// after it that changes only in parts must not be drawn over that old picture.
TEST_F(CanvasPainterTest, FramesDrawnInPartsOverTheKeptPictureShowWhatFramesDrawnWholeShow) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_TRUE(renderer) << SDL_GetError();
    std::string error;
    auto drawer = app::FrameDrawer::Create(renderer, assets.string(), error);
    ASSERT_TRUE(drawer) << error;
    SDL_Texture* kept = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    ASSERT_TRUE(kept) << SDL_GetError();
    // Copying kept to the screen has to replace what is there; blending could let the frame before
    // show through.
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
    // One object for the whole test, handed to each Paint, so that a frame can be judged against
    // the ones before it.
    app::FrameDamage damage;
    const app::Letterbox box(kWidth, kHeight);
    // Paints the scene and returns a copy of the screen's pixels. With keeping, Paint is given the
    // kept texture, and a true result means that the frame is in it and still has to be copied to
    // the screen. Without it the frame is drawn whole, which gives the picture to compare with.
    const auto paint = [&](bool keeping) {
        if (drawer->painter().Paint(box, app::CollectDrawCommands(), keeping ? kept : nullptr, &damage))
            SDL_RenderCopy(renderer, kept, nullptr, nullptr);
        // SDL can queue render commands; without the flush the surface might still show the frame
        // before.
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint32*>(screen->pixels);
        return std::vector<Uint32>(p, p + kHeight * screen->pitch / 4);
    };

    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0.2f, 0.2f, 0.8f, 1});
    auto& moving = Box(root, "Moving", {-300, 500, 0}, {200, 200}, {1, 0, 0, 1}).gameObject();
    Box(root, "Green", {200, -400, 0}, {300, 300}, {1, 1, 1, 1}).sprite = "fixture/green";
    // The changes add up from step to step. Moving goes from {-300, 500} to {-260, 500}, then to
    // {300, -700}, {260, -700} and {260, -660}; a move of 40 units is 10 pixels.
    const struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"the first frame, whole", [] {}},
        {"nothing changed: the kept picture is drawn whole", [] {}},
        {"a picture moved a little: drawn in parts", [&] { moving.transform.localPosition.x += 40; }},
        {"a picture more and one moved far: drawn whole, to the screen",
         [&] {
             Box(root, "Added", {300, 700, 0}, {100, 100}, {1, 1, 0, 1});
             moving.transform.localPosition = {300, -700, 0};
         }},
        {"a picture moved a little after it", [&] { moving.transform.localPosition.x -= 40; }},
        {"and once more", [&] { moving.transform.localPosition.y += 40; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The kept way goes first, so it is the one that meets the step's change; painting whole
        // first would already have passed the change to damage.
        const std::vector<Uint32> asKept = paint(true);
        const std::vector<Uint32> asWhole = paint(false);
        long differing = 0;
        for (std::size_t i = 0; i < asKept.size(); ++i) differing += asKept[i] != asWhole[i];
        EXPECT_EQ(differing, 0);
    }
    // Drawer and texture depend on the renderer and go before it, and the renderer goes before the
    // surface it draws into.
    drawer.reset();
    SDL_DestroyTexture(kept);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

TEST_F(CanvasPainterTest, TheBackdropShowsAroundLargeOpaquePanelsAndCardsAsItDoesWhole) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {1, 1, 1, 1}).sprite = "fixture/quarters";
    Box(root, "Panel", {100, -200, 0}, {600, 800}, {1, 1, 1, 1});
    Box(root, "Across", {0, 800, 0}, {1080, 200}, {0, 0, 0, 1});
    // Half magenta over the white panel: red and blue stay at 255 and green comes to about 128,
    // the 0xFFFF80FF expected below.
    Box(root, "Over", {100, -200, 0}, {100, 100}, {1, 0, 1, 0.5f});
    // Only 6 of the picture's 10 units are painted, so 800 shows as 480. The margin of 160 units
    // on each side has to let the backdrop, the panel and the black strip show through.
    Box(root, "Card", {-200, 400, 0}, {800, 800}, {1, 1, 1, 1}).sprite = "fixture/card";
    canvas->Draw();
    Expect({-270, 480}, {540, 960}, 0xFFFF0000);
    Expect({270, 480}, {540, 960}, 0xFF00FF00);
    Expect({-270, -480}, {540, 960}, 0xFF0000FF);
    Expect({270, -480}, {540, 960}, 0xFFFFFF00);
    Expect({100, -200}, {600, 800}, 0xFFFFFFFF);
    Expect({0, 800}, {1080, 200}, 0xFF000000);
    Expect({100, -200}, {100, 100}, 0xFFFF80FF);
    Expect({-200, 400}, {480, 480}, 0xFF00FFFF);
    // Fewer than 130 pixels may differ, so a single wrong row across the 270 pixels is enough to
    // fail.
    EXPECT_LT(Mismatch(), 0.001);
}

TEST_F(CanvasPainterTest, AnImageWithoutAPictureDrawsNothing) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0.2f, 0.2f, 0.8f, 1});
    // An empty Sprite draws nothing, unlike a name that isn't found, which shows a placeholder.
    // The red box after it shows that a tint alone doesn't make anything appear.
    Box(root, "Blank", {0, 0, 0}, {600, 600}, {1, 1, 1, 1}).sprite = engine::Sprite();
    Box(root, "Tinted", {0, 600, 0}, {400, 200}, {1, 0, 0, 1}).sprite = engine::Sprite();
    canvas->Draw();
    Expect({0, 0}, {1080, 1920}, 0xFF3333CC);
    EXPECT_LT(Mismatch(), 0.005);
}

TEST_F(CanvasPainterTest, LabelsShowInsideTheirBoxInTheirColour) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0, 0, 0, 1});
    auto& o = root.AddChild("Label");
    auto& label = o.AddComponent<engine::Text>();
    label.size = {800, 200};
    label.text = "Dressup Studio";
    label.fontSize = 80;
    label.color = {1, 1, 0, 1};
    canvas->Draw();
    const app::PixelRect r = app::Letterbox(kWidth, kHeight).ToPixel(engine::RectOf(label));
    const SDL_Rect inside{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    // Takes strongly yellow pixels alone, so the faint edges of the letters are left out.
    const auto yellow = [](Uint32 p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) < 60; };
    EXPECT_GT(CountPixels(inside, yellow), 150);
    // Equal counts for the canvas and for the box mean that no yellow lies outside the box; the
    // check before it keeps this from passing when no letters are drawn.
    EXPECT_EQ(CountPixels({0, 0, kWidth, kHeight}, yellow), CountPixels(inside, yellow));
}

// A line sits with its letters in the middle of its box, whichever typeface keeps more room
// above or below them (Devanagari keeps deep room below).
TEST_F(CanvasPainterTest, ALineSitsWithItsLettersInTheMiddleOfItsBox) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0, 0, 0, 1});
    auto& label = root.AddChild("Label").AddComponent<engine::Text>();
    label.size = {900, 240};
    label.fontSize = 120;
    label.color = {1, 1, 0, 1};
    const app::PixelRect r = app::Letterbox(kWidth, kHeight).ToPixel(engine::RectOf(label));
    // Looser limits than for the label above, so rows where the letters' edges are only partly
    // covered count too when top and bottom are found.
    const auto yellow = [](Uint32 p) { return ((p >> 16) & 0xFF) > 160 && ((p >> 8) & 0xFF) > 160 && (p & 0xFF) < 90; };
    for (const char* text : {"Close", "\xE0\xA4\xAC\xE0\xA4\x82\xE0\xA4\xA6 \xE0\xA4\x95\xE0\xA4\xB0\xE0\xA5\x87\xE0\xA4\x82"}) {
        SCOPED_TRACE(text);
        label.text = text;
        canvas->Draw();
        // The start values are crossed over: with no yellow row, bottom stays at -1 below top and
        // the ASSERT fails, instead of a middle being worked out from nothing.
        int top = kHeight, bottom = -1;
        for (int y = 0; y < kHeight; ++y)
            if (CountPixels({0, y, kWidth, 1}, yellow) > 0) top = std::min(top, y), bottom = y;
        ASSERT_GE(bottom, top);
        EXPECT_GE(static_cast<float>(top), r.y);
        EXPECT_LE(static_cast<float>(bottom), r.y + r.h);
        // bottom is itself a painted row, so the letters end at bottom + 1. The box is 60 pixels
        // high from 210, its middle at 240; letters in rows 220 to 259 would give (220 + 259 + 1)
        // / 2 = 240.
        EXPECT_NEAR((top + bottom + 1) * 0.5f, r.y + r.h * 0.5f, 2.0f);
    }
}

TEST_F(CanvasPainterTest, AMissingPictureShowsThePlaceholderAndIsReported) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0, 0, 0, 1});
    // SetUp writes no file of this name.
    Box(root, "Missing", {0, 0, 0}, {400, 400}, {1, 1, 1, 1}).sprite = "fixture/absent";
    canvas->Draw();
    const auto magenta = [](Uint32 p) { return p == 0xFFFF00FFu; };
    // The area is the whole picture, 400 / 4 = 100 pixels each way. More than 2000 of its 10000
    // pixels must be pure magenta, so the placeholder may hold other colours too.
    EXPECT_GT(CountPixels({kWidth / 2 - 50, kHeight / 2 - 50, 100, 100}, magenta), 2000);
    EXPECT_TRUE(Logged("No picture 'fixture/absent'", engine::LogLevel::Warning));
}

// What the cache finds out about each picture it draws: where its paint is, whether it covers
// everything, the flat colours along its edges, and the solid box in its middle.
TEST_F(CanvasPainterTest, APicturesPaintItsEdgesAndItsSolidMiddleAreFoundAsDrawn) {
    using Raster = app::SpriteCache::Raster;
    const Uint32 green = 0xFF00FF00u;
    // What Get should report for a picture drawn size pixels wide and high. An edge colour of 0
    // goes with an edge that isn't one flat colour: the quarters have two colours along each, and
    // the card's edges are see-through. For the two opaque pictures solidCore is empty.
    struct Case {
        const char* name;
        int size;
        bool opaque;
        SDL_Rect part;
        std::vector<SDL_Rect> bands;
        std::array<Uint32, 4> edges;  // top, bottom, left, right
        SDL_Rect solidCore;
    };
    // Bands of 32 rows: 320 / 32 = 10 of them, five at x 0 with tops from 0 to 128 and five at x
    // 160 with tops from 160 to 288, following the two blocks.
    std::vector<SDL_Rect> steps;
    for (int top = 0; top < 320; top += 32) steps.push_back({top < 160 ? 0 : 160, top, 160, 32});
    // The card is painted from 2 to 8 of its 10 units, at 100 pixels {20, 20, 60, 60}; that paint
    // is one solid block, so it is the core as well. For the steps the core is the lower right
    // block.
    const Case cases[] = {
        {"fixture/green", 100, true, {0, 0, 100, 100}, {}, {green, green, green, green}, {0, 0, 0, 0}},
        {"fixture/quarters", 100, true, {0, 0, 100, 100}, {}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"fixture/card", 100, false, {20, 20, 60, 60}, {}, {0, 0, 0, 0}, {20, 20, 60, 60}},
        {"fixture/steps", 320, false, {0, 0, 320, 320}, steps, {0, 0, 0, 0}, {160, 160, 160, 160}},
    };
    const auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Raster& r = canvas->drawer().sprites().Get(c.name, c.size, c.size);
        EXPECT_EQ(r.opaque, c.opaque);
        EXPECT_TRUE(same(r.part, c.part)) << r.part.x << "," << r.part.y << " " << r.part.w << "x" << r.part.h;
        // An ASSERT, because the loop below uses one index for both lists.
        ASSERT_EQ(r.bands.size(), c.bands.size());
        for (std::size_t b = 0; b < c.bands.size(); ++b) EXPECT_TRUE(same(r.bands[b], c.bands[b])) << "band " << b;
        EXPECT_EQ(r.edgeColours, c.edges);
        EXPECT_TRUE(same(r.solidCore, c.solidCore))
            << r.solidCore.x << "," << r.solidCore.y << " " << r.solidCore.w << "x" << r.solidCore.h;
    }
}

TEST_F(CanvasPainterTest, AResizingPictureIsStretchedUntilItSettles) {
    app::SpriteCache& sprites = canvas->drawer().sprites();
    // With exact sizes on, a new size would be drawn at once and there would be no stretching to
    // test.
    sprites.SetAlwaysExact(false);
    SDL_Texture* first = sprites.Get("fixture/green", 100, 100).texture;
    EXPECT_EQ(sprites.Get("fixture/green", 100, 100).texture, first);
    // Still moving: the nearest drawn size serves.
    EXPECT_EQ(sprites.Get("fixture/green", 110, 110).texture, first);
    // The settling time is counted in calls of EndFrame, and twenty are enough to pass it.
    for (int i = 0; i < 20; ++i) sprites.EndFrame();
    const app::SpriteCache::Raster& settled = sprites.Get("fixture/green", 110, 110);
    EXPECT_NE(settled.texture, first);
    EXPECT_EQ(settled.width, 110);
    EXPECT_TRUE(settled.opaque);
}

TEST_F(CanvasPainterTest, AZoomingPictureIsDrawnAtItsFirstStepAndOnceItSettles) {
    app::SpriteCache& sprites = canvas->drawer().sprites();
    sprites.SetAlwaysExact(false);
    sprites.Get("fixture/green", 100, 100);
    // Lets the first size come to rest, so that the zoom starts from a still picture.
    for (int i = 0; i < 30; ++i) sprites.EndFrame();
    // A zoom longer than the settling time, a new size every frame: the first step is drawn,
    // and the rest is stretched from it (not drawn anew each time the settling time passes).
    std::set<SDL_Texture*> drawn;
    // The sizes run 103, 106 and so on to 220. One texture for all 40 means that nothing after the
    // first step was drawn anew.
    int size = 100;
    for (int step = 0; step < 40; ++step) {
        size += 3;
        drawn.insert(sprites.Get("fixture/green", size, size).texture);
        sprites.EndFrame();
    }
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(sprites.stretched());
    // Once the size stays, the picture is drawn at it after the settling time, and kept.
    const auto still = [&] {
        const app::SpriteCache::Raster& r = sprites.Get("fixture/green", size, size);
        sprites.EndFrame();
        // The width of the picture that was served, not the size asked for; the two differ while
        // it is stretched.
        return r.width;
    };
    // Bounds the settling time without fixing it: frames 1 to 11 at size 220 are still stretched,
    // the next five may be either, and the seventeenth must be exact.
    for (int i = 0; i < 11; ++i) EXPECT_NE(still(), size) << "frame " << i << " after the zoom";
    for (int i = 0; i < 5; ++i) still();
    EXPECT_EQ(still(), size);
    // A size that jumps after a still while is drawn at once.
    for (int i = 0; i < 30; ++i) still();
    EXPECT_EQ(sprites.Get("fixture/green", 160, 160).width, 160);
}

TEST_F(CanvasPainterTest, AScreenComingToRestDrawsWhatMovedAtItsOwnSizeAtOnce) {
    app::SpriteCache& sprites = canvas->drawer().sprites();
    sprites.SetAlwaysExact(false);
    // Ten sizes from 100 to 127, a new one each frame, so the picture is still moving when 130 is
    // asked for.
    for (int size = 100; size < 130; size += 3) {
        sprites.Get("fixture/green", size, size);
        sprites.EndFrame();
    }
    ASSERT_TRUE(sprites.stretched());
    EXPECT_NE(sprites.Get("fixture/green", 130, 130).width, 130);
    sprites.EndFrame();
    // The frame drawn as the screen rests: exact at once, and nothing left stretched.
    sprites.SettleNextFrame();
    EXPECT_EQ(sprites.Get("fixture/green", 130, 130).width, 130);
    sprites.EndFrame();
    // Read after EndFrame, so it tells of the frame just finished, in which the one picture was
    // served at its own size.
    EXPECT_FALSE(sprites.stretched());
    // Only that frame: a picture moving again later is stretched again.
    EXPECT_NE(sprites.Get("fixture/green", 140, 140).width, 140);
}

TEST_F(CanvasPainterTest, BandsOfAScaledOrMirroredPictureMeetWithoutSeams) {
    struct Case {
        bool flipX, flipY;
        int drawnFirst;  // the size already drawn that a still-moving picture is stretched from (0: none)
    };
    for (const Case& k : {Case{false, false, 0}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 0},
                          Case{false, false, 287}, Case{true, false, 287}, Case{true, true, 161}}) {
        SCOPED_TRACE(testing::Message() << "flipX " << k.flipX << " flipY " << k.flipY << " from " << k.drawnFirst);
        auto& root = Object("Canvas");
        Box(root, "Back", {0, 0, 0}, {1080, 1920}, {0, 0, 1, 1});
        // An odd size at a place between pixels.
        Image& steps = Box(root, "Steps", {2, 6, 0}, {803, 803}, {1, 1, 1, 1});
        // 803 units are 200.75 pixels, and the left and top edges fall at 35.125 and 138.125, so
        // the edges of the bands land between pixels.
        steps.sprite = "fixture/steps";
        // A negative scale mirrors the picture about its own middle, so its rectangle stays where
        // it is.
        steps.gameObject().transform.localScale = {k.flipX ? -1.0f : 1.0f, k.flipY ? -1.0f : 1.0f, 1.0f};
        app::SpriteCache& sprites = canvas->drawer().sprites();
        sprites.SetAlwaysExact(k.drawnFirst == 0);
        if (k.drawnFirst) sprites.Get("fixture/steps", k.drawnFirst, k.drawnFirst);
        canvas->Draw();
        const app::PixelRect r = app::Letterbox(kWidth, kHeight).ToPixel(engine::RectOf(steps));
        const int x = static_cast<int>(r.x), y = static_cast<int>(r.y), half = static_cast<int>(r.w / 2);
        // One flip moves the two blocks to the other diagonal; two flips bring them back to the
        // first.
        const bool mirrored = k.flipX != k.flipY;
        const auto notGreen = [](Uint32 p) { return p != 0xFF00FF00u; };
        // The two painted quarters, a little inside their edges: every row of them is paint.
        for (int q : {0, 1}) {
            // q is the row of the quarter, 0 above and 1 below. Unmirrored, the painted ones are
            // top left and bottom right; mirrored, top right and bottom left.
            const int qx = mirrored ? 1 - q : q;
            // Three pixels in on each side keep clear of partly covered edges and of the cut to
            // whole numbers: half is 100, so each area is 94 by 94. A seam between two bands would
            // let the blue backdrop through and be counted.
            const SDL_Rect inside{x + qx * half + 3, y + q * half + 3, half - 6, half - 6};
            EXPECT_EQ(CountPixels(inside, notGreen), 0) << "quarter " << q;
        }
        root.SetActive(false);  // out of the next case's way
    }
}

TEST_F(CanvasPainterTest, TheBandsBesideTheCanvasCarryTheScreensBackdropOnNeverBlack) {
    // Red on the left of the picture, blue on the right: each band carries its own edge on.
    std::ofstream(assets / "fixture/halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
           R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/><rect x="5" y="0" width="5" height="10" fill="#0000ff"/></svg>)";
    // A window wider than the canvas's shape, as a phone held sideways or a tablet, and one taller.
    struct Window {
        int w, h;
        glm::ivec2 bands[2];  // a pixel in each band, near the canvas
    };
    // The places follow from fitting a 1080 x 1920 canvas. At 480 x 270 the scale is 270 / 1920
    // and the canvas runs from about x 164 to 316, so 154 and 326 lie some 10 pixels outside. At
    // 270 x 720 it runs from y 120 to 600, so 110 and 610 do as well.
    const Window windows[] = {{480, 270, {{154, 135}, {326, 135}}}, {270, 720, {{60, 110}, {210, 610}}}};
    const auto channels = [](Uint32 p) { return glm::ivec3((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); };
    struct Case {
        const char* sprite;  // the backdrop's picture, tinted with `tint`; nullptr for no backdrop
        Color tint;
        glm::ivec3 band[2];  // what each band shows, within a little
    };
    const int full = 255;
    // The white picture tinted blue checks that a band takes the colour as tinted. Without a
    // backdrop there is nothing to carry on, and the bands are black.
    const Case cases[] = {
        {"fixture/green", {1, 1, 1, 1}, {{0, full, 0}, {0, full, 0}}},
        {"fixture/white", {0, 0, 1, 1}, {{0, 0, full}, {0, 0, full}}},
        {nullptr, {}, {{0, 0, 0}, {0, 0, 0}}},
    };
    for (const Window& window : windows) {
        std::string error;
        // A canvas is created at one size, so each window gets its own; it draws from the same
        // folder as the fixture's canvas.
        auto shown = app::OffscreenCanvas::Create(window.w, window.h, assets.string(), error);
        ASSERT_TRUE(shown) << error;
        std::vector<Case> all(std::begin(cases), std::end(cases));
        // Sideways, the left band carries the picture's left edge on and the right band its right.
        if (window.w > window.h) all.push_back({"fixture/halves", {1, 1, 1, 1}, {{full, 0, 0}, {0, 0, full}}});
        for (const Case& k : all) {
            SCOPED_TRACE(testing::Message() << window.w << " x " << window.h << ", " << (k.sprite ? k.sprite : "no backdrop"));
            auto& root = Object("Canvas");
            if (k.sprite) Box(root, "Back", {0, 0, 0}, {1080, 1920}, k.tint).sprite = k.sprite;
            // A small box in the middle that must not be taken for the backdrop: its red in a
            // green, blue or black band would fail the check.
            Box(root, "Over", {0, 0, 0}, {200, 200}, {1, 0, 0, 1});
            shown->Draw();
            for (int side : {0, 1}) {
                const glm::ivec2 at = window.bands[side];
                const glm::ivec3 colour = channels(shown->Pixel(at.x, at.y));
                // Signed values, so a channel below the expected one gives a distance too. The
                // largest of the three is held to 24, the same limit as in Mismatch.
                const glm::ivec3 off = glm::abs(colour - k.band[side]);
                EXPECT_LE(std::max({off.r, off.g, off.b}), 24)
                    << at.x << ", " << at.y << ": " << colour.r << " " << colour.g << " " << colour.b;
            }
            // Removed before the next case builds its scene; otherwise the case with no backdrop
            // could still show the last one's colour.
            engine::Destroy(&root);
            Frames(1);
        }
    }
}

}  // namespace
#endif
