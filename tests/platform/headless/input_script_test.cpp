/*
 * Drives canvas input in two ways: by calling Input with points on hand-built buttons, and by text
 * scripts that ParseScript turns into commands and RunScript plays on a HeadlessHost. Outcomes are
 * read back from click counters, component state, the line and error of the result, or the JSON
 * dump a script writes. The engine, its gates and the preferences are reached through static
 * calls, so a test that adds a gate has to remove it again. Script files, dumps and preferences
 * are written below the fixture's dataDir.
 */
#include <sys/stat.h>

#include <fstream>

#include "platform/widgets/button.h"
#include "platform/headless/dump.h"
#include "platform/widgets/image.h"
#include "platform/input/input.h"
#include "platform/widgets/input_field.h"
#include "platform/files/prefs.h"
#include "platform/headless/script.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {
using engine::Button;
using engine::GameObject;
using engine::Image;

class InputTest : public testsupport::EngineTest {
protected:
    // A button with an image of the given size at the given place, counting its clicks.
    Button& MakeButton(GameObject& parentOrRoot, const std::string& name, glm::vec2 at, glm::vec2 size, int& clicks,
                       bool asChild = true) {
        // With asChild false the image and the button go on the passed object itself, and name is
        // ignored.
        GameObject& o = asChild ? parentOrRoot.AddChild(name) : parentOrRoot;
        o.transform.localPosition = {at.x, at.y, 0};
        o.AddComponent<Image>().size = size;
        auto& b = o.AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, so that variable must outlive
        // every press of the button.
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(InputTest, PressReachesNearestButtonThroughItsLabel) {
    int clicks = 0;
    auto& canvas = Object("Canvas");
    auto& b = MakeButton(canvas, "Play", {0, 0}, {200, 100}, clicks);
    auto& label = b.gameObject().AddChild("Label");
    auto& icon = label.AddComponent<Image>();  // a picture on the button still leads to it
    icon.size = {50, 50};
    // The hit lands on the icon and climbs two levels to the button. (10, 10) is inside the icon's
    // half size of 25, while (150, 0) is beyond the button's half width of 100.
    EXPECT_EQ(engine::Input::ButtonAt({0, 0}), &b);
    EXPECT_TRUE(engine::Input::Tap({10, 10}));
    EXPECT_FALSE(engine::Input::Tap({150, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ASmallControlAnswersOverAFingersBreadthADecorationOnlyWhereItIsDrawn) {
    int clicks = 0;
    auto& canvas = Object("Canvas");
    MakeButton(canvas, "Small", {0, 0}, {60, 40}, clicks);  // 20 x 13 CSS px on a phone 360 wide
    auto& locked = MakeButton(canvas, "Locked", {400, 0}, {60, 40}, clicks);
    locked.interactable = false;
    auto& plain = canvas.AddChild("Plain");
    plain.transform.localPosition = {-400, 0, 0};
    plain.AddComponent<Image>().size = {60, 40};
    // One unit inside the widened hit box. It must stay above the drawn half width of 30, because
    // the same offset has to miss the locked button and the picture.
    const float edge = engine::Input::kMinHitSize / 2 - 1;
    EXPECT_TRUE(engine::Input::Tap({edge, edge}));
    EXPECT_FALSE(engine::Input::Tap({edge + 2, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Input::Raycast({400 + edge, 0}), nullptr) << "a locked button only where drawn";
    EXPECT_EQ(engine::Input::Raycast({-400 + edge, 0}), nullptr) << "a picture only where drawn";
    // Only what can be pressed is listed, so the locked button and the picture are left out, and
    // Small comes back with its half size of 30 by 20 raised to the minimum on both axes.
    const auto areas = engine::Input::HitAreas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].object->name, "Small");
    EXPECT_EQ(areas[0].hit.half, glm::vec2(engine::Input::kMinHitSize / 2));
}

TEST_F(InputTest, FullScreenPanelBlocksTheButtonBeneath) {
    int clicks = 0;
    auto& canvas = Object("Canvas");
    MakeButton(canvas, "Play", {0, 0}, {200, 100}, clicks);
    auto& panel = canvas.AddChild("Panel");
    // The panel comes after Play in the canvas and has an image but no button, so the press ends
    // on it.
    panel.AddComponent<Image>().size = {1080, 1920};
    EXPECT_FALSE(engine::Input::Tap({0, 0}));
    panel.SetActive(false);
    EXPECT_TRUE(engine::Input::Tap({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, NonInteractableButtonSwallowsThePress) {
    int clicks = 0;
    auto& b = MakeButton(Object("Canvas"), "Play", {0, 0}, {200, 100}, clicks);
    b.interactable = false;
    // Tap tells whether a click went through, so hitting a locked button returns false just as
    // hitting nothing does.
    EXPECT_FALSE(engine::Input::Tap({0, 0}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ScaledParentsMoveAndGrowTheTarget) {
    int clicks = 0;
    auto& canvas = Object("Canvas");
    canvas.transform.localScale = {2, 2, 1};
    MakeButton(canvas, "Play", {100, 0}, {100, 100}, clicks);  // covers x 100..300 on the canvas
    // The centre lands at 100 * 2 = 200 with a half width of 50 * 2 = 100, so 90 misses. (290, 90)
    // hits only if position and size are both scaled: unscaled, the button would end at x 150.
    EXPECT_FALSE(engine::Input::Tap({90, 0}));
    EXPECT_TRUE(engine::Input::Tap({290, 90}));
}

TEST_F(InputTest, DragScrollsInsteadOfClicking) {
    int clicks = 0;
    auto& view = Object("View");
    auto& sv = view.AddComponent<engine::ScrollView>();
    sv.size = {400, 200};
    auto& content = view.AddChild("Content");
    sv.content = &content;
    // Ten items of width 100, centred from -150 to 750, make the content 1000 wide in a viewport
    // of 400, which leaves room for the 200 units scrolled below.
    for (int i = 0; i < 10; ++i) MakeButton(content, "Item" + std::to_string(i), {-150.0f + i * 100.0f, 0}, {100, 100}, clicks);
    // Compared as a difference later, so the check does not rest on where the content starts.
    const float before = content.transform.localPosition.x;
    engine::Input::PointerDown({0, 0});
    engine::Input::PointerMove({-100, 0});
    // The release counts as a move too: PointerMove brought the first 100 units and this brings
    // the other 100. A press that scrolled gives no click, hence false.
    EXPECT_FALSE(engine::Input::PointerUp({-200, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content.transform.localPosition.x, before - 200.0f);
    // Items outside the viewport cannot be pressed.
    EXPECT_EQ(engine::Input::ButtonAt({-300, 0}), nullptr);
}

// Takes MakeButton from InputTest, so script lines can be aimed at the same counted buttons.
class ScriptTest : public InputTest {};

TEST_F(ScriptTest, BadLineStopsWithItsNumber) {
    // The comment and the blank line yield no command but still count, which puts the bad line at
    // 5. The commands before it are kept, here wait 1 and tap A, and nothing after it is.
    const auto parsed = engine::ParseScript("wait 1\n# comment\n\ntap A\nfly away\nwait 2\n");
    EXPECT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.errorLine, 5);
    EXPECT_NE(parsed.error.find("unknown command 'fly'"), std::string::npos);
    struct Case {
        const char* line;
        bool ok;
    } cases[] = {{"wait -1", false}, {"wait 1e400", false}, {"wait nan", false},  {"frames 12", true},
                 {"frames 1.5", false}, {"click 10", false}, {"click 10 -20", true}, {"drag A 1 2", true},
                 {"drag A x 2", false}, {"type A hello world", true}, {"type", false},  {"dump", false},
                 {"screenshot out.png", true}, {"tap", false}, {"tap A B", false},
                 // Finite as a double but not as the float a position is held in.
                 {"drag A 1e39 0", false}, {"drag A 0 -1e39", false}, {"click 1e39 0", false}, {"drag A 3e38 0", true}};
    // Lines are counted from 1, so an errorLine of 0 means that the text parsed.
    for (const auto& c : cases) EXPECT_EQ(engine::ParseScript(c.line).errorLine == 0, c.ok) << c.line;
    // The spaces between path and text and the one at the end are dropped, while the double space
    // inside the text is kept.
    EXPECT_EQ(engine::ParseScript("type A  hello  world ").commands.at(0).text, "hello  world");
    // 1e39 fits a double but not a float, and -1e400 below fits neither; both get the range
    // message. A word that is no number, such as x, gets the usage line alone.
    EXPECT_EQ(engine::ParseScript("drag A 1e39 0").error,
              "expected: drag PATH DX DY; 1e39 is out of range (a position or distance is at most 3.4e38 either way)");
    EXPECT_EQ(engine::ParseScript("click 0 -1e400").error,
              "expected: click X Y; -1e400 is out of range (a position or distance is at most 3.4e38 either way)");
    EXPECT_EQ(engine::ParseScript("drag A x 0").error, "expected: drag PATH DX DY");
}

TEST_F(ScriptTest, PathsMatchAsSuffixWithWildcards) {
    struct Case {
        const char* path;
        const char* pattern;
        bool match;
    } cases[] = {{"Canvas/dressScroller/Item3", "dressScroller/Item3", true},
                 {"Canvas/dressScroller/Item3", "Item3", true},
                 {"Canvas/dressScroller/Item3", "Scroller/Item3", false},
                 {"Canvas/dressScroller/Item3", "*Scroller/Item3", true},
                 {"Canvas/Play(MainMenu)", "Play(*)", true},
                 {"Canvas/Play(MainMenu)", "Play(*", true},
                 {"Canvas/Play", "Play(*)", false},
                 {"A/B", "X/A/B", false}};
    // A pattern is matched by whole path segments from the end: Scroller/Item3 fails against
    // dressScroller, *Scroller/Item3 passes, and X/A/B fails for having more segments than the
    // path.
    for (const auto& c : cases) EXPECT_EQ(engine::PathMatches(c.path, c.pattern), c.match) << c.path << " ~ " << c.pattern;
}

// A fixture scene played by script through the runner, checked through the dump.
TEST_F(ScriptTest, ScriptedRunOfAFixtureSceneShowsInTheDump) {
    // The listener outlives this function, so it captures its text reference by value; the
    // function's locals are gone by the time the button is pressed.
    engine::Engine::Get().SetBuildList({{"Fixture", [](engine::Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        auto& counter = canvas.AddChild("Counter");
        auto& label = counter.AddComponent<engine::Text>();
        // The listener runs stoi on this text, which throws when there is no number to read, so
        // the label has to start with one.
        label.text = "0";
        auto& play = canvas.AddChild("Play(Next)");
        play.transform.localPosition = {0, -300, 0};
        play.AddComponent<Image>().size = {300, 120};
        engine::Ref<engine::Text> text(&label);
        play.AddComponent<Button>().onClick.AddListener([text] { text->text = std::to_string(std::stoi(text->text) + 1); });
        auto& field = canvas.AddChild("NameField");
        field.transform.localPosition = {0, 300, 0};
        field.AddComponent<Image>().size = {600, 100};
        auto& input = field.AddComponent<engine::InputField>();
        auto& shown = field.AddChild("Text").AddComponent<engine::Text>();
        input.textComponent = &shown;
        // Added last, so it lies over the whole canvas once active. It stays off until the blocked
        // tap further down.
        auto& cover = canvas.AddChild("Cover");
        cover.AddComponent<Image>().size = {1080, 1920};
        cover.SetActive(false);
    }}});
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("Fixture"));
    const auto dumpPath = (dataDir / "dump.json").string();
    // The two taps, one by wildcard and one by full path, take the counter from 0 to 2. The type
    // line names the text child, yet the typed name is found in the dump under NameField.
    const auto script = engine::ParseScript("tap Play(*)\ntap Canvas/Play(Next)\nwait 0.5\ntype NameField/Text Zoë\ndump " + dumpPath + "\n");
    engine::HeadlessHost host(60);
    const auto result = engine::RunScript(script, host);
    ASSERT_TRUE(result.ok) << result.line << ": " << result.error;

    std::ifstream in(dumpPath);
    const auto dump = engine::Json::parse(in);
    EXPECT_EQ(dump["scene"]["name"], "Fixture");
    EXPECT_EQ(dump["scene"]["buildIndex"], 0);
    // 0.5 s at 60 frames a second is 30 frames; the taps and the typing add none.
    EXPECT_EQ(dump["time"]["frame"], 30);
    std::map<std::string, engine::Json> byPath;
    // Keyed by path, so the checks do not depend on the order of the dump. Looking up an absent
    // path gives a null value, which fails its comparison.
    for (const auto& o : dump["objects"]) byPath[o["path"].get<std::string>()] = o;
    EXPECT_EQ(byPath["Canvas/Counter"]["text"], "2");
    EXPECT_EQ(byPath["Canvas/NameField"]["text"], "Zoë");
    EXPECT_EQ(byPath["Canvas/Play(Next)"]["interactable"], true);
    EXPECT_EQ(byPath["Canvas/Cover"]["active"], false);
    EXPECT_EQ(byPath["Canvas/Play(Next)"]["position"], engine::Json::parse("[0.0,-300.0,0.0]"));
    for (const char* key : {"sounds", "opened", "log"}) EXPECT_TRUE(dump.contains(key)) << key;

    // A covered button cannot be tapped: the script stops at that line.
    engine::FindByPath("Cover")->SetActive(true);
    const auto blocked = engine::RunScript(engine::ParseScript("wait 0\ntap Play(Next)\n"), host);
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(blocked.line, 2);
    EXPECT_EQ(blocked.exitCode(), 2);
    EXPECT_NE(blocked.error.find("covered by Canvas/Cover"), std::string::npos);
    const auto missing = engine::RunScript(engine::ParseScript("tap Nothing"), host);
    EXPECT_NE(missing.error.find("no object matches 'Nothing'"), std::string::npos);
}

TEST_F(ScriptTest, ErrorsShowTheScriptsControlBytesEscaped) {
    engine::HeadlessHost host(60);
    // This error comes from parsing and RunScript passes it on. The path in the next script
    // parses, so its error arises only when the tap looks for an object.
    const auto unknown = engine::RunScript(engine::ParseScript("fly\x1b[2J"), host);
    EXPECT_EQ(unknown.error, "unknown command 'fly\\x1b[2J'");
    const auto missing = engine::RunScript(engine::ParseScript("tap A\x07\xe2\x80\xae"), host);
    EXPECT_EQ(missing.error, "no object matches 'A\\x07\\u{202E}'");
}

TEST_F(ScriptTest, OnlyARegularFileIsReadAsAScript) {
    const std::string fifo = (dataDir / "fifo").string();
    // A plain open of a FIFO for reading blocks until a writer comes, and none does here, so a
    // reader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dataDir / "play.txt") << "wait 1\n";
    std::string text, error;
    EXPECT_TRUE(engine::ReadScriptFile((dataDir / "play.txt").string(), text, error));
    EXPECT_EQ(text, "wait 1\n");
    // The order matters: after the loop, error still holds the message for the missing path, and
    // the next check reads it.
    for (const std::string& path : {dataDir.string(), fifo, (dataDir / "missing").string()}) {
        EXPECT_FALSE(engine::ReadScriptFile(path, text, error)) << path;
        EXPECT_NE(error.find("cannot read the script '" + path + "'"), std::string::npos) << error;
    }
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    engine::ReadScriptFile(dataDir.string(), text, error);
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
}

// A gate that holds the game and lies over it, as a full-screen advert does.
struct CoveringGate : engine::FrameGate {
    bool HoldsFrame(double) override { return true; }
    // This text ends up in the script error, as in "is covered by a full-screen advert".
    std::string CoverName() const override { return "a full-screen advert"; }
};

TEST_F(ScriptTest, WhileSomethingCoversTheGameNoScriptedOrRealPressReachesIt) {
    int clicks = 0;
    auto& canvas = Object("Canvas");
    MakeButton(canvas, "Play", {0, -300}, {300, 120}, clicks);
    auto& field = canvas.AddChild("NameField");
    field.transform.localPosition = {0, 300, 0};
    field.AddComponent<Image>().size = {600, 100};
    auto& input = field.AddComponent<engine::InputField>();
    auto& view = Object("View");
    auto& strip = view.AddComponent<engine::ScrollView>();
    strip.size = {400, 200};
    strip.content = &view.AddChild("Content");
    MakeButton(*strip.content, "Item0", {0, 0}, {100, 100}, clicks);
    CoveringGate gate;
    // The engine is handed the address of a local, so RemoveGate has to run before the test
    // returns. The checks in between are EXPECT and not ASSERT, so a failure does not skip it.
    engine::Engine::Get().AddGate(&gate);

    engine::HeadlessHost host(60);
    const struct {
        const char* line;
        bool refused;
    } cases[] = {
        {"tap Play", true}, {"type NameField typed", true}, {"drag Item0 -120 0", true},
        {"hold Play 0.5", true}, {"click 0 -300", false},
    };
    // Lines that name an object are refused with the cover's name. A click only sends a press to a
    // point, so its line succeeds although no button receives it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = engine::RunScript(engine::ParseScript(c.line), host);
        EXPECT_EQ(!result.ok, c.refused);
        if (c.refused) {
            EXPECT_NE(result.error.find("is covered by a full-screen advert"), std::string::npos) << result.error;
        }
    }
    EXPECT_FALSE(engine::Input::Tap({0, -300}));
    EXPECT_EQ(engine::Input::ButtonAt({0, -300}), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input.text(), "");
    EXPECT_FLOAT_EQ(strip.content->transform.localPosition.x, 0.0f);

    // Once it is gone, the same lines reach the game again.
    engine::Engine::Get().RemoveGate(&gate);
    EXPECT_TRUE(engine::RunScript(engine::ParseScript("tap Play\nclick 0 -300\n"), host).ok);
    // One click comes from the tap by name and one from the click at the button's centre.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptTest, StoredPreferencesSurviveARestart) {
    engine::PlayerPrefs::SetInt("IsFirstTime", 1);
    // Reload plays the part of the restart; the value has to survive it without a separate save
    // call.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstTime", 0), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Other"));
    std::ofstream(dataDir / "prefs.json") << "{ broken";
    engine::PlayerPrefs::Reload();
    // Broken JSON leaves no stored values, so the default of 7 comes back and not the earlier 1.
    // The broken file is kept under a new name and a warning is logged.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstTime", 7), 7);
    EXPECT_TRUE(Logged("kept it as " + (dataDir / "prefs.json.broken-1").string(), engine::LogLevel::Warning));
}

}  // namespace
