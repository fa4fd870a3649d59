#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/input/focus.h"
#include "platform/widgets/image.h"
#include "platform/input/nav_keys.h"
#include "platform/headless/script.h"
#include "platform/widgets/scroll_view.h"
#include "support/engine_fixture.h"

namespace {
using engine::Focus;
using engine::FocusMove;
using engine::GameObject;

// A small screen of buttons:
//
//      A(-300,300)   B(0,300)    C(300,300)
//      D(-300,0)                 E(300,0)
//                    F(0,-300)
class FocusTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen = &Object("Screen");
        for (const auto& [name, at] : std::vector<std::pair<std::string, glm::vec2>>{
                 {"A", {-300, 300}}, {"B", {0, 300}}, {"C", {300, 300}}, {"D", {-300, 0}}, {"E", {300, 0}}, {"F", {0, -300}}})
            Control(*screen, name, at);
    }

    GameObject& Control(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size = {160, 120}) {
        auto& o = parent.AddChild(name);
        o.transform.localPosition = {at.x, at.y, 0};
        o.AddComponent<engine::Image>().size = size;
        o.AddComponent<engine::Button>().onClick.AddListener([this, name] { pressed.push_back(name); });
        return o;
    }

    // The name of the focused control, or "" when the ring shows nowhere.
    std::string Focused() {
        const auto ring = Focus::Ring();
        if (!ring) return "";
        for (const auto& t : Focus::Targets())
            if (t.button && t.rect.centre == ring->centre) return t.button->gameObject().name;
        return "?";
    }

    std::string After(std::initializer_list<FocusMove> moves) {
        for (FocusMove m : moves) Focus::Move(m);
        return Focused();
    }

    GameObject* screen = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(FocusTest, TargetsComeInReadingOrder) {
    std::vector<std::string> names;
    for (const auto& t : Focus::Targets()) names.push_back(t.button->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
}

TEST_F(FocusTest, ArrowsKeepToTheRowAndTheColumnAndNeverWrap) {
    using M = FocusMove;
    struct Case {
        std::initializer_list<FocusMove> moves;
        const char* focused;
    };
    const Case cases[] = {
        {{M::Right}, "A"},  // the first move shows the ring on the first control
        {{M::Previous}, "A"},
        {{M::Right, M::Right}, "B"},
        {{M::Right, M::Down}, "D"},
        {{M::Right, M::Right, M::Down}, "F"},  // straight below wins over the nearer corner
        {{M::Right, M::Right, M::Right, M::Right}, "C"},  // the end of the row: the ring stays
        {{M::Right, M::Up}, "A"},  // the top: it stays
        {{M::Right, M::Down, M::Right}, "E"},
        {{M::Right, M::Down, M::Left}, "D"},  // the start of the row: it stays
        {{M::Right, M::Down, M::Down}, "D"},  // F lies too steeply below: no jump across
        {{M::Right, M::Right, M::Down, M::Down}, "F"},  // nothing below F: it stays
        {{M::Right, M::Next, M::Next}, "C"},
        {{M::Right, M::Previous}, "F"},  // Tab and Shift+Tab walk the reading order round
        {{M::Previous, M::Previous, M::Next}, "A"},
        // Back up a row to where the ring left it, not to the nearest control there.
        {{M::Right, M::Right, M::Right, M::Down, M::Up}, "C"},
        {{M::Right, M::Right, M::Right, M::Down, M::Left, M::Up}, "C"},
    };
    for (const Case& c : cases) {
        Focus::Reset();
        EXPECT_EQ(After(c.moves), c.focused) << "case ending in " << c.focused;
    }
}

TEST_F(FocusTest, TheFirstKeyLandsOnTheMainControl) {
    (*screen->Find("E")).GetComponent<engine::Button>()->focusRole = engine::FocusRole::Main;
    for (FocusMove first : {FocusMove::Down, FocusMove::Up, FocusMove::Left, FocusMove::Next, FocusMove::Previous}) {
        Focus::Reset();
        EXPECT_EQ(After({first}), "E");
    }
    Focus::Reset();
    EXPECT_FALSE(Focus::Press());
    EXPECT_EQ(Focused(), "E");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusTest, TheRingShowsTheNoteOfItsControl) {
    std::string note = "Buy for 200 coins";
    (*screen->Find("B")).GetComponent<engine::Button>()->focusNote = [&note] { return note; };
    After({FocusMove::Next});
    EXPECT_EQ(Focus::Note(), "");
    After({FocusMove::Next});
    EXPECT_EQ(Focus::Note(), "Buy for 200 coins");
    note.clear();  // bought
    EXPECT_EQ(Focus::Note(), "");
}

TEST_F(FocusTest, TheBackKeyClosesTheTopmostOverlayAndTheRingReturnsToItsOpener) {
    // Two overlays, one opened from the other, each with its own way out; the screen has one too.
    auto back = [](GameObject& o) { o.GetComponent<engine::Button>()->focusRole = engine::FocusRole::Back; };
    back(Control(*screen, "Home", {-440, 880}));
    const auto overlay = [&](const std::string& name, GameObject& opener) -> GameObject& {
        auto& panel = Object(name);
        panel.AddComponent<engine::Image>().size = {1080, 1920};
        Control(panel, name + "Item", {0, 300});
        back(Control(panel, "Close" + name, {0, -300}));
        (*panel.Find("Close" + name)).GetComponent<engine::Button>()->onClick.AddListener([&panel] { panel.SetActive(false); });
        panel.SetActive(false);
        opener.GetComponent<engine::Button>()->onClick.AddListener([&panel] { panel.SetActive(true); });
        return panel;
    };
    GameObject& settings = overlay("Settings", *screen->Find("C"));
    GameObject& backups = overlay("Backups", *settings.Find("SettingsItem"));
    After({FocusMove::Next, FocusMove::Down, FocusMove::Right, FocusMove::Right});
    ASSERT_EQ(Focused(), "C");
    EXPECT_TRUE(Focus::Press());  // Settings opens over C
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(After({FocusMove::Next}), "SettingsItem");
    EXPECT_TRUE(Focus::Press());  // Backups opens over Settings
    EXPECT_TRUE(backups.activeSelf());
    EXPECT_TRUE(Focus::Back());
    EXPECT_FALSE(backups.activeSelf());
    EXPECT_TRUE(settings.activeSelf());
    EXPECT_EQ(Focused(), "SettingsItem");
    EXPECT_TRUE(Focus::Back());
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_EQ(Focused(), "C");
    EXPECT_TRUE(Focus::Back());  // now the screen's own way back
    EXPECT_EQ(pressed, (std::vector<std::string>{"C", "SettingsItem", "CloseBackups", "CloseSettings", "Home"}));
}

TEST_F(FocusTest, HiddenCoveredAndDisabledControlsAreSkipped) {
    (*screen->Find("B")).SetActive(false);
    (*screen->Find("C")).GetComponent<engine::Button>()->interactable = false;
    // A panel over E, itself without a control.
    auto& cover = Object("Cover");
    cover.transform.localPosition = {300, 0, 0};
    cover.AddComponent<engine::Image>().size = {300, 300};
    std::vector<std::string> names;
    for (const auto& t : Focus::Targets()) names.push_back(t.button->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "D", "F"}));
    EXPECT_EQ(After({FocusMove::Right, FocusMove::Right}), "A");  // A is alone on its row now
    EXPECT_EQ(After({FocusMove::Down}), "D");
    EXPECT_EQ(After({FocusMove::Right}), "D");  // nothing to its right but the covered E
    EXPECT_EQ(After({FocusMove::Next}), "F");
    EXPECT_TRUE(Focus::Press());
    EXPECT_EQ(pressed, std::vector<std::string>{"F"});
}

TEST_F(FocusTest, AControlThatGoesTakesTheRingWithIt) {
    After({FocusMove::Next, FocusMove::Next});
    ASSERT_EQ(Focused(), "B");
    const auto before = Focus::revision();
    (*screen->Find("B")).SetActive(false);
    EXPECT_EQ(Focused(), "");
    EXPECT_NE(Focus::revision(), before);  // a drawer that waits for change draws again
    // Pressing with no ring shows it, unpressed.
    EXPECT_FALSE(Focus::Press());
    EXPECT_EQ(Focused(), "A");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusTest, AFullScreenPanelLimitsTheFocusToItsControls) {
    auto& panel = Object("Panel");
    panel.AddComponent<engine::Image>().size = {1080, 1920};
    Control(panel, "Yes", {-200, -600});
    Control(panel, "No", {200, -600});
    EXPECT_EQ(After({FocusMove::Next}), "Yes");
    EXPECT_EQ(After({FocusMove::Next}), "No");
    EXPECT_EQ(After({FocusMove::Next}), "Yes");
    EXPECT_TRUE(Focus::Press());
    EXPECT_EQ(pressed, std::vector<std::string>{"Yes"});
}

TEST_F(FocusTest, AControlScrolledOutOfSightIsReachedAndScrolledIn) {
    auto& viewObject = Object("Scroller");
    viewObject.transform.localPosition = {0, -700, 0};
    viewObject.AddComponent<engine::Image>().size = {400, 200};
    auto& view = viewObject.AddComponent<engine::ScrollView>();
    view.size = {400, 200};
    auto& content = viewObject.AddChild("Content");
    view.content = &content;
    for (int i = 0; i < 6; ++i) Control(content, "Item" + std::to_string(i), {-100.0f + 200.0f * i, 0});
    view.Scroll({0, 0});
    // From outside the strip only what it shows counts.
    Focus::Move(FocusMove::Previous);
    Focus::Move(FocusMove::Previous);
    EXPECT_EQ(Focused(), "Item1");
    // Along it, the ring walks on and the strip scrolls the next item into sight.
    for (int i = 0; i < 4; ++i) Focus::Move(FocusMove::Right);
    EXPECT_EQ(Focused(), "Item5");
    EXPECT_TRUE(view.Shows(Focus::Ring()->centre));
    EXPECT_TRUE(Focus::Press());
    EXPECT_EQ(pressed, std::vector<std::string>{"Item5"});
}

TEST_F(FocusTest, ACoverTakesTheFocusAndTheBackKeyWhileItShows) {
    bool showing = true;
    int closes = 0, backs = 0;
    engine::FocusCover cover;
    cover.showing = [&] { return showing; };
    cover.controls = [] { return std::vector<engine::CanvasRect>{{{430, 850}, {70, 70}, 0}}; };
    cover.press = [&](int) { ++closes; };
    cover.back = [&] { return ++backs, true; };
    Focus::SetCover(cover);
    Focus::Move(FocusMove::Next);
    ASSERT_TRUE(Focus::Ring());
    EXPECT_EQ(Focus::Ring()->centre, glm::vec2(430, 850));
    EXPECT_TRUE(Focus::Press());
    EXPECT_TRUE(Focus::Back());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(backs, 1);
    showing = false;
    EXPECT_FALSE(Focus::Ring());
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusTest, ScriptKeysMoveAndPressAsTheKeyboardDoes) {
    Control(*screen, "BackBtn", {-440, 880}).GetComponent<engine::Button>()->focusRole = engine::FocusRole::Back;
    struct ScriptHost : engine::ScriptHost {
        void RunFrames(long n) override { engine::RunFrames(n); }
        int fps() const override { return 60; }
        bool Screenshot(const std::string&, std::string&) override { return false; }
    } host;
    const auto script = engine::ParseScript("key tab\nkey Right\nkey Down\nkey Enter\nkey Space\nkey Escape\n");
    ASSERT_EQ(script.errorLine, 0) << script.error;
    EXPECT_TRUE(engine::RunScript(script, host).ok);
    // Tab lands on the back control (first in reading order), Right keeps to its row, Down
    // goes to the row below, to the control most nearly under it.
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", "A", "BackBtn"}));
    const auto bad = engine::ParseScript("key Banana\n");
    EXPECT_EQ(bad.errorLine, 1);
    EXPECT_NE(bad.error.find("Shift+Tab"), std::string::npos);
    EXPECT_EQ(engine::NavKeyNamed("shift+tab"), engine::NavKey::ShiftTab);
}

}  // namespace
