// The window's picture drawn again only where it changed, on an output that keeps its pixels
// (a back buffer never swapped), against the same frames drawn whole: after every frame
// of a run of moves, pulses, new labels, hidden pictures and an overlay that comes and goes,
// both outputs hold exactly the same pixels. SDL's software renderer, on pictures in memory.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "app/sdl/frame_drawer.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {

// A screen a little wider than the canvas: bands at the sides.
constexpr int kWidth = 300, kHeight = 480;

struct Output {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::FrameDrawer> drawer;
    ~Output() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

class FrameDrawerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets = testsupport::MakeTempFolder("dressup-art");
        std::filesystem::create_directories(assets / "fixture");
        std::ofstream(assets / "fixture/white.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="0" y="0" width="10" height="10" fill="#ffffff"/></svg>)";
        std::ofstream(assets / "fixture/back.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">)"
               R"(<rect x="0" y="0" width="10" height="10" fill="#402060"/>)"
               R"(<circle cx="3" cy="3" r="2" fill="#e0a0c0"/><circle cx="7" cy="8" r="2" fill="#80c0e0"/></svg>)";
        for (Output* o : {&partial, &whole}) {
            o->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            o->renderer = o->surface ? SDL_CreateSoftwareRenderer(o->surface) : nullptr;
            ASSERT_TRUE(o->renderer) << SDL_GetError();
            std::string error;
            o->drawer = app::FrameDrawer::Create(o->renderer, assets.string(), error);
            ASSERT_TRUE(o->drawer) << error;
            o->drawer->KeepPicture(true);
            o->drawer->overlay = [this](app::CanvasPainter& painter, const app::Letterbox& box) {
                if (!overlaid) return false;
                painter.FillRect(box, {{300, -600}, {150, 80}, 0}, {1, 0.8f, 0.2f, 0.8f});
                return true;
            };
        }
        partial.drawer->KeepScreen(true);
    }
    void TearDown() override {
        partial.drawer.reset();
        whole.drawer.reset();
        std::filesystem::remove_all(assets);
        EngineTest::TearDown();
    }
    engine::Image& Box(engine::GameObject& parent, const std::string& name, glm::vec3 at, glm::vec2 size,
                       engine::Color color, const std::string& sprite = "fixture/white") {
        auto& o = parent.AddChild(name);
        o.transform.localPosition = at;
        auto& image = o.AddComponent<engine::Image>();
        image.size = size;
        image.color = color;
        image.sprite = sprite;
        return image;
    }
    // The pixels where the two outputs differ.
    long Differing() const {
        long n = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(partial.surface->pixels) +
                                                            y * partial.surface->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole.surface->pixels) +
                                                            y * whole.surface->pitch);
            for (int x = 0; x < kWidth; ++x) n += a[x] != b[x];
        }
        return n;
    }

    std::filesystem::path assets;
    Output partial, whole;
    bool overlaid = false;
};

TEST_F(FrameDrawerTest, DrawnInPartsTheScreenHoldsWhatAWholeRedrawShowsAfterEveryFrame) {
    auto& root = Object("Canvas");
    Box(root, "Back", {0, 0, 0}, {1080, 1920}, {1, 1, 1, 1}, "fixture/back");
    auto& model = Box(root, "Model", {-200, 0, 0}, {300, 900}, {0.9f, 0.4f, 0.5f, 1}).gameObject();
    auto& button = Box(root, "Play", {0, -500, 0}, {400, 160}, {0.8f, 0.2f, 0.5f, 1}).gameObject();
    auto& glow = Box(root, "Glow", {300, 600, 0}, {200, 200}, {1, 1, 1, 0.5f});
    auto& labelObject = root.AddChild("Coins");
    labelObject.transform.localPosition = {0, 800, 0};
    auto& label = labelObject.AddComponent<engine::Text>();
    label.size = {600, 120};
    label.fontSize = 70;
    label.color = {1, 1, 0, 1};
    label.text = "0";

    long partFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The model slides across and back, past the other pictures.
        model.transform.localPosition.x = -300.0f + 30.0f * static_cast<float>(frame % 20);
        // The button pulses.
        const float pulse = 1.0f + 0.08f * std::sin(static_cast<float>(frame) * 0.7f);
        button.transform.localScale = {pulse, pulse, 1};
        if (frame % 7 == 3) label.text = std::to_string(frame * 13);
        if (frame % 9 == 4) glow.gameObject().SetActive(!glow.gameObject().activeSelf());
        glow.color.a = 0.3f + 0.02f * static_cast<float>(frame % 10);
        // The overlay shows for a few frames in a row, goes, and comes back.
        overlaid = (frame >= 12 && frame < 16) || (frame >= 25 && frame < 27);

        partial.drawer->Draw();
        whole.drawer->ForgetPicture();
        whole.drawer->Draw();
        const auto& shown = partial.drawer->shown();
        if (!shown.empty() && shown[0] != app::PixelBox{0, 0, kWidth, kHeight}) ++partFrames;
        ASSERT_EQ(Differing(), 0);
    }
    // The frames without the overlay (and not right after it) were shown in parts.
    EXPECT_GE(partFrames, 28);
}

}  // namespace
#endif
