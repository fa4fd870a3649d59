#include <gtest/gtest.h>

#include "app/letterbox.h"
#include "app/pointer_router.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "support/engine_fixture.h"

namespace {
using app::Letterbox;

struct WindowCase {
    int width, height;
    app::PixelRect viewport;
};

class LetterboxTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxTest, CanvasFillsTheLargestCentredPortraitArea) {
    const WindowCase c = GetParam();
    const Letterbox box(c.width, c.height);
    const app::PixelRect v = box.viewport();
    EXPECT_NEAR(v.x, c.viewport.x, 0.01f);
    EXPECT_NEAR(v.y, c.viewport.y, 0.01f);
    EXPECT_NEAR(v.w, c.viewport.w, 0.01f);
    EXPECT_NEAR(v.h, c.viewport.h, 0.01f);
    // The canvas's top-left corner is the viewport's, its centre the viewport's centre.
    const glm::vec2 topLeft = box.ToPixel({-540.0f, 960.0f});
    EXPECT_NEAR(topLeft.x, v.x, 0.01f);
    EXPECT_NEAR(topLeft.y, v.y, 0.01f);
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(-300, 700), glm::vec2(512, -955)}) {
        const glm::vec2 back = box.ToCanvas(box.ToPixel(p));
        EXPECT_NEAR(back.x, p.x, 0.01f);
        EXPECT_NEAR(back.y, p.y, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(WindowCase{540, 960, {0, 0, 540, 960}},          // the start size
                                           WindowCase{1080, 1920, {0, 0, 1080, 1920}},      // full size
                                           WindowCase{1000, 960, {230, 0, 540, 960}},       // bars left and right
                                           WindowCase{540, 1160, {0, 100, 540, 960}},       // bars above and below
                                           WindowCase{1920, 1080, {656.25f, 0, 607.5f, 1080}}));

// The player's presses in a scaled or letterboxed window reach what lies under the pointer
// on the canvas, and a panel on top blocks what it covers.
class PointerRouterTest : public testsupport::EngineTest {
protected:
    engine::Button& MakeButton(const std::string& name, glm::vec2 at, int& clicks) {
        auto& o = Object(name);
        o.transform.localPosition = {at.x, at.y, 0};
        o.AddComponent<engine::Image>().size = {300, 160};
        auto& b = o.AddComponent<engine::Button>();
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // A press and release at the pixel where the canvas point shows.
    bool PressAt(app::PointerRouter& router, glm::vec2 canvasPoint) {
        const glm::vec2 pixel = router.letterbox().ToPixel(canvasPoint);
        router.Press(pixel);
        return router.Release(pixel);
    }
};

TEST_F(PointerRouterTest, PressReachesTheButtonUnderItAndAPanelOnTopBlocksIt) {
    int upper = 0, lower = 0;
    MakeButton("Upper", {0, 500}, upper);
    MakeButton("Lower", {0, -500}, lower);
    auto& panel = Object("Panel");  // later root, so on top of the lower button only
    panel.transform.localPosition = {0, -500, 0};
    panel.AddComponent<engine::Image>().size = {1080, 600};

    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1000, 960}, std::pair{540, 1160}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        app::PointerRouter router;
        router.SetLetterbox(Letterbox(w, h));
        const int before = upper;
        EXPECT_TRUE(PressAt(router, {100, 530}));
        EXPECT_EQ(upper, before + 1);
        EXPECT_FALSE(PressAt(router, {0, -500}));
        // Just outside the upper button's edge nothing is pressed.
        EXPECT_FALSE(PressAt(router, {160, 500}));
    }
    EXPECT_EQ(lower, 0);
    panel.SetActive(false);
    app::PointerRouter router;
    router.SetLetterbox(Letterbox(540, 960));
    EXPECT_TRUE(PressAt(router, {0, -500}));
    EXPECT_EQ(lower, 1);
}

TEST_F(PointerRouterTest, CoverTakesPressesWhileItShows) {
    int clicks = 0;
    MakeButton("Play", {0, 0}, clicks);
    app::PointerRouter router;
    router.SetLetterbox(Letterbox(540, 960));
    int covered = 0;
    bool showing = true;
    router.cover = [&](glm::vec2) { return showing && ++covered > 0; };
    EXPECT_FALSE(PressAt(router, {0, 0}));
    EXPECT_EQ(covered, 1);
    showing = false;
    EXPECT_TRUE(PressAt(router, {0, 0}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
