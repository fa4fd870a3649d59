/*
 * Checks the simulated advert shown over the game through the app functions that describe it, take
 * presses and the back key, and close it. The fixture shows an advert with itself as owner, and
 * the advert's callbacks count rewards and closes in the fixture. Tests move time on with Run or
 * Frames and read the counters after a frame or two, once a close has had time to be reported.
 */
#include <gtest/gtest.h>

#include "app/advert_cover.h"
#include "app/pointer_router.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/engine/launch_options.h"
#include "ads/simulated/simulated_advert_overlay.h"
#include "support/engine_fixture.h"

namespace {
using engine::SimulatedAdvertFormat;
using engine::SimulatedAdvertOverlay;

// The test advert as a player in the window meets it: it waits for the close control.
class AdvertCoverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A static switch, so TearDown has to set it back to true or the tests that follow would
        // start with it off.
        engine::LaunchOptions::headless = false;
    }
    void TearDown() override {
        // The overlay is reached through a static Get and can outlast this test, while the
        // advert's callbacks capture this; cancelling by owner keeps them from reaching a
        // destroyed fixture.
        SimulatedAdvertOverlay::Get().CancelFrom(this);
        engine::LaunchOptions::headless = true;
        EngineTest::TearDown();
    }
    void ShowAdvert(SimulatedAdvertFormat format, double seconds) {
        engine::SimulatedAdvert advert;
        advert.network = "Network A";
        advert.format = format;
        advert.seconds = seconds;
        advert.owner = this;
        advert.onReward = [this] { ++rewards; };
        advert.onClose = [this] { ++closes; };
        // A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(SimulatedAdvertOverlay::Get().Show(std::move(advert)));
    }
    glm::vec2 CloseControl() const { return app::AdvertCloseControl().centre; }

    int rewards = 0, closes = 0;
};

TEST_F(AdvertCoverTest, ShowsItsNetworkFormatAndCountdown) {
    ShowAdvert(SimulatedAdvertFormat::Rewarded, 5.0);
    app::AdvertCoverText text = app::DescribeAdvert();
    EXPECT_EQ(text.title, "Test advert");
    EXPECT_NE(text.source.find("Network A"), std::string::npos);
    EXPECT_NE(text.source.find("Rewarded"), std::string::npos);
    EXPECT_EQ(text.countdown, "5");
    Run(2.0);
    EXPECT_EQ(app::DescribeAdvert().countdown, "3");
    Run(3.1);
    EXPECT_EQ(app::DescribeAdvert().countdown, "");
    EXPECT_TRUE(app::AdvertShowing()) << "in a window the advert waits for its close control";
}

TEST_F(AdvertCoverTest, PressesGoToTheAdvertAndOnlyItsCloseControlClosesIt) {
    int clicks = 0;
    auto& o = Object("Play");
    o.AddComponent<engine::Image>().size = {1080, 1920};
    o.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    app::PointerRouter router;
    router.SetLetterbox(app::Letterbox(540, 960));
    // With this hook set the advert is offered a press before the button below, which fills the
    // canvas and would take a press at {0, 0}.
    router.cover = app::PressAdvertCover;
    ShowAdvert(SimulatedAdvertFormat::Interstitial, 3.0);
    const auto press = [&](glm::vec2 canvas) {
        const glm::vec2 pixel = router.letterbox().ToPixel(canvas);
        router.Press(pixel);
        return router.Release(pixel);
    };
    EXPECT_FALSE(press({0, 0}));
    EXPECT_TRUE(app::AdvertShowing());
    EXPECT_FALSE(press(CloseControl()));
    EXPECT_FALSE(app::AdvertShowing());
    Frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 0);
    // The same press now reaches the button, so the earlier zero came from the advert and not from
    // a missed button.
    EXPECT_TRUE(press({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdvertCoverTest, ARewardedAdvertPaysOnlyWhenItsCountdownHasEnded) {
    struct Case {
        double watched;
        int paid;
    };
    // Watching 2.0 s of 5 pays nothing and 5.1 s pays once.
    for (const Case c : {Case{2.0, 0}, Case{5.1, 1}}) {
        rewards = closes = 0;
        ShowAdvert(SimulatedAdvertFormat::Rewarded, 5.0);
        Run(c.watched);
        EXPECT_TRUE(app::PressAdvertCover(CloseControl()));
        Frames(2);
        EXPECT_EQ(rewards, c.paid) << "closed after " << c.watched << " s";
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(AdvertCoverTest, TheBackKeyClosesTheAdvertAndIsLeftToTheGameOtherwise) {
    EXPECT_FALSE(app::BackOnAdvertCover());
    ShowAdvert(SimulatedAdvertFormat::Interstitial, 3.0);
    // No time has run, so the key closes this 3-second advert before its countdown ends.
    EXPECT_TRUE(app::BackOnAdvertCover());
    EXPECT_FALSE(app::AdvertShowing());
}

}  // namespace

namespace {

TEST_F(AdvertCoverTest, ScriptedPlayClosesTheAdvertOnlyOnceItsCountdownHasEnded) {
    ShowAdvert(SimulatedAdvertFormat::Rewarded, 5.0);
    Run(2.0);
    app::CloseAdvertWhenDone();
    EXPECT_TRUE(app::AdvertShowing());
    Run(3.1);
    app::CloseAdvertWhenDone();
    EXPECT_FALSE(app::AdvertShowing());
    Frames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
}

}  // namespace
