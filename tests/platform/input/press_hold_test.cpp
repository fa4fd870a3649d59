// A long press against a tap and a drag, at the level of the engine's input.
#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/input/input.h"
#include "platform/input/press_hold.h"
#include "platform/headless/script.h"
#include "platform/widgets/scroll_view.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {
using engine::Input;

// Presses are timed by running frames between PointerDown and PointerUp, and read back from three
// counters that all four buttons share, so a test with several presses has to reset them or keep
// adding up.
class PressHoldTest : public testsupport::EngineTest {
protected:
    // A strip of four holdable buttons in a scroll view; each counts its clicks, holds and releases.
    void SetUp() override {
        EngineTest::SetUp();
        auto& view = Object("View");
        strip = &view.AddComponent<engine::ScrollView>();
        strip->size = {400, 200};
        auto& content = view.AddChild("Content");
        strip->content = &content;
        for (int i = 0; i < 4; ++i) {
            auto& item = content.AddChild("Item" + std::to_string(i));
            // The centres are -100, 100, 300 and 500. The viewport shows -200 to 200, so x -100
            // presses Item0 and x 100 presses Item1, and the other two give the strip room to
            // scroll.
            item.transform.localPosition = {-100.0f + i * 200.0f, 0, 0};
            item.AddComponent<engine::Image>().size = {200, 200};
            item.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
            auto& hold = item.AddComponent<engine::PressHold>();
            hold.onHoldStart.AddListener([this] { ++holds; });
            hold.onHoldEnd.AddListener([this] { ++releases; });
        }
    }
    int clicks = 0, holds = 0, releases = 0;
    engine::ScrollView* strip = nullptr;
};

TEST_F(PressHoldTest, PressesTellATapADragAndAHoldApart) {
    struct Case {
        const char* what;
        long framesDown;  // at 60 frames a second
        float moveBy;     // canvas units moved before the release
        int clicks, holds, releases;
        bool scrolled;
    } cases[] = {
        {"quick tap", 0, 0, 1, 0, 0, false},
        {"tap just short of the hold time", 23, 0, 1, 0, 0, false},
        {"still press of 0.4 s", 24, 0, 0, 1, 1, false},
        {"long still press", 120, 0, 0, 1, 1, false},
        {"small wobble stays a press", 30, 10, 0, 1, 1, false},
        {"quick drag scrolls", 5, -150, 0, 0, 0, true},
    };
    // The hold time of 0.4 s is 24 frames at 60 a second, so 23 frames still make a tap and 24
    // make a hold.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = holds = releases = 0;
        // Undoes any scroll, so that x -100 is on Item0 again and the scrolled check can compare
        // with 0.
        strip->content->transform.localPosition = {0, 0, 0};
        Input::PointerDown({-100, 0});
        Frames(c.framesDown);
        // Read before the release, because a hold is under way as soon as its time is up.
        EXPECT_EQ(Input::pointerIsHolding(), c.holds == 1);
        // The move arrives only with the release. In the wobble case the hold has already begun,
        // so 10 units change nothing; in the drag case 5 frames are too few for a hold, and the
        // release itself scrolls the strip.
        Input::PointerUp({-100 + c.moveBy, 0});
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(holds, c.holds);
        EXPECT_EQ(releases, c.releases);
        EXPECT_EQ(strip->content->transform.localPosition.x != 0.0f, c.scrolled);
        EXPECT_FALSE(Input::pointerIsDown());
    }
}

TEST_F(PressHoldTest, HoldStartsWhileTheFingerIsStillDown) {
    Input::PointerDown({100, 0});
    Frames(23);
    EXPECT_EQ(holds, 0);
    // 23 frames are about 0.383 s, and this one reaches 0.4 s.
    Frames(1);
    EXPECT_EQ(holds, 1);
    Frames(60);
    EXPECT_EQ(holds, 1);  // once per press
    EXPECT_EQ(releases, 0);
    // Moving once held neither scrolls the strip nor ends the hold early.
    Input::PointerMove({-200, 0});
    EXPECT_FLOAT_EQ(strip->content->transform.localPosition.x, 0.0f);
    Input::PointerUp({-200, 0});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PressHoldTest, DragThatStartedBeforeTheHoldTimeNeverBecomesAHold) {
    Input::PointerDown({-100, 0});
    // 60 units are enough to make this a drag, and staying down for another second does not turn
    // it into a hold.
    Input::PointerMove({-160, 0});
    Frames(60);
    EXPECT_EQ(holds, 0);
    Input::PointerUp({-160, 0});
    // The counters only go up, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(clicks + holds + releases, 0);
}

TEST_F(PressHoldTest, ButtonWithoutAHoldStillClicksAfterALongPress) {
    int plain = 0;
    auto& o = Object("Plain");
    o.transform.localPosition = {0, 500, 0};
    o.AddComponent<engine::Image>().size = {100, 100};
    o.AddComponent<engine::Button>().onClick.AddListener([&] { ++plain; });
    Input::PointerDown({0, 500});
    Frames(120);
    EXPECT_TRUE(Input::PointerUp({0, 500}));
    EXPECT_EQ(plain, 1);
}

TEST_F(PressHoldTest, HoldTurnedDownWhenItsTimeIsUpStaysATap) {
    bool holdable = false;
    // Answering false leaves the press an ordinary one that clicks on release. The local is read
    // by reference, so the second press sees it as true and holds.
    engine::FindByPath("Item1")->GetComponent<engine::PressHold>()->holdable = [&] { return holdable; };
    Input::PointerDown({100, 0});
    Frames(60);
    holdable = true;  // asked once, when the time was up
    Frames(60);
    EXPECT_TRUE(Input::PointerUp({100, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holds + releases, 0);
    Input::PointerDown({100, 0});
    Frames(24);
    Input::PointerUp({100, 0});
    EXPECT_EQ(holds, 1);
}

TEST_F(PressHoldTest, ScriptHoldKeepsTheFingerDownForItsSeconds) {
    struct Case {
        const char* line;
        bool ok;
    } cases[] = {{"hold A 0.5", true}, {"hold A 0", true}, {"hold A", false},      {"hold A -1", false},
                 {"hold A nan", false}, {"hold 0.5", false}, {"hold A 1 2", false}, {"hold A 1e9", false}};
    // The seconds must be given, finite and not negative; 0 passes, while 1e9 is too long.
    for (const auto& c : cases) EXPECT_EQ(engine::ParseScript(c.line).errorLine == 0, c.ok) << c.line;

    engine::HeadlessHost host;
    auto run = [&](const std::string& text) { return engine::RunScript(engine::ParseScript(text), host); };
    EXPECT_TRUE(run("hold Content/Item1 0.5\n").ok);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
    // The hold passes by running frames, so the engine's clock has moved by the held 0.5 s and no
    // more.
    EXPECT_NEAR(engine::Time::unscaledTime, 0.5, 1e-9);
    EXPECT_TRUE(run("hold Item0 0.1\n").ok);  // too short to hold: a tap
    EXPECT_EQ(clicks, 1);
    const auto missing = run("hold Nothing 1\n");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("no object matches 'Nothing'"), std::string::npos);
}

}  // namespace
