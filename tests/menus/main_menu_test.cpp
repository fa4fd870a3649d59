/*
 * Runs the main menu in a small engine scene and checks what the player would see: the loading
 * bar, the scene change, the analytics event and the pages its buttons open. A test calls a menu
 * method directly, lets engine time pass with Run or Frames, then reads the bar, the active scene
 * or the recorded calls. The addresses and the recording analytics client come from the shared
 * menu fixture, which sets them up again for each test. A derived fixture adds a scripted device
 * and an on-screen notice, so that the wording shown for an opened or refused page can be checked
 * too.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ads/ga_manager.h"
#include "core/screen_notice.h"
#include "menus/cp.h"
#include "menus/main_menu.h"
#include "menus_fixture.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace {

using engine::Engine;

// A menu scene holding the menu with its loading panel and bars, optionally an analytics
// wrapper, and a second scene for the bar to load.
class MainMenuTest : public menustest::MenusTest {
protected:
    // The menu's build index equals `padding`, because that many empty scenes are listed ahead of
    // it; with 2 it is loaded at index 2. `menu` is filled in by the scene's builder, so it is
    // null until the load has run and belongs to that scene afterwards. The closing frame lets the
    // components start before a test touches them.
    void LoadMenuScene(const std::string& menuSceneName = "Menu", bool withAnalytics = true, int padding = 0) {
        std::vector<engine::SceneEntry> list;
        for (int i = 0; i < padding; ++i) list.push_back({"Padding" + std::to_string(i), [](engine::Scene&) {}});
        list.push_back({menuSceneName, [this, withAnalytics](engine::Scene& s) {
                            if (withAnalytics) s.CreateObject("GAManager").AddComponent<GAManager>();
                            auto& root = s.CreateObject("MainMenu");
                            menu = &root.AddComponent<MainMenu>();
                            auto& panel = root.AddChild("loadingPanel");
                            // Hidden from the start, so a test that finds the panel active knows
                            // Play showed it.
                            panel.SetActive(false);
                            menu->loadingPanel = &panel;
                            menu->fillBar = &panel.AddChild("fillBar").AddComponent<engine::Image>();
                            menu->charfillbar = &panel.AddChild("charfillbar").AddComponent<engine::Image>();
                        }});
        list.push_back({"Target", [](engine::Scene& s) { s.CreateObject("TargetRoot"); }});
        Engine::Get().SetBuildList(std::move(list));
        ASSERT_TRUE(Engine::Get().LoadSceneNow(menuSceneName));
        Frames(1);
    }
    std::string activeName() { return engine::SceneManager::GetActiveScene().name(); }
    float fill() { return menu->fillBar->fillAmount(); }

    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, PlayShowsTheLoadingPanelAndFillsBothBarsTogether) {
    LoadMenuScene();
    menu->Play("Target");
    EXPECT_TRUE(menu->loadingPanel->activeSelf());
    // Half of the six seconds the bar takes. The tolerance of 0.01 is a little over three frames,
    // at 1/360 of the bar a frame.
    Run(3.0);
    EXPECT_NEAR(fill(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(menu->charfillbar->fillAmount(), fill());
    EXPECT_EQ(activeName(), "Menu");
}

TEST_F(MainMenuTest, AtSixtyFramesASecondTheSceneLoadsTheFrameAfterTheBarReadsFull) {
    LoadMenuScene();
    menu->Play("Target");
    int fullAt = -1;
    // The cap ends the loop if the scene never changes; 400 frames leaves room beyond the 361 or
    // so that a full bar and its load need.
    for (int frame = 1; frame <= 400 && activeName() == "Menu"; ++frame) {
        Frames(1);
        // The scene name is checked again because the frame just run may have changed the scene,
        // and fill() reads through a menu that belongs to the old one. The `fullAt < 0` test keeps
        // the first full frame only.
        if (activeName() == "Menu" && fullAt < 0 && fill() >= 1.0f) fullAt = frame;
        if (activeName() == "Target") {
            EXPECT_EQ(frame, fullAt + 1);
            break;
        }
    }
    EXPECT_EQ(activeName(), "Target");
    // One 360th of the bar a frame: full after six seconds, give or take a frame of rounding.
    EXPECT_GE(fullAt, 359);
    EXPECT_LE(fullAt, 361);
}

TEST_F(MainMenuTest, TheBarStandsStillAndNothingLoadsWhileTimeIsStopped) {
    LoadMenuScene();
    engine::Time::timeScale = 0.0f;
    Frames(1);
    menu->Play("Target");
    // Thirty seconds is five times the bar's length, so a bar that ran on real time would have
    // filled and loaded long before the checks.
    Run(30.0);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_EQ(activeName(), "Menu");
    engine::Time::timeScale = 1.0f;
    // Play is not called again: the waiting load picks up once time moves. Six seconds fill the
    // bar, and the extra tenth, six frames, covers rounding and the frame that loads.
    Run(6.1);
    EXPECT_EQ(activeName(), "Target");
}

TEST_F(MainMenuTest, AFrameLongerThanSixSecondsFillsTheBarAndTheNextFrameLoads) {
    LoadMenuScene();
    menu->Play("Target");
    // A single frame of 7 seconds is worth 7/6 of the bar, yet the fill must read exactly 1 and
    // the load must still wait for the following frame.
    Engine::Get().RunFrame(7.0);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_EQ(activeName(), "Menu");
    Frames(1);
    EXPECT_EQ(activeName(), "Target");
}

TEST_F(MainMenuTest, PlayAgainRestartsTheBarFromEmpty) {
    LoadMenuScene();
    menu->Play("Target");
    Run(4.0);
    // Four of six seconds give about 0.67. This makes sure there is progress to lose, or the check
    // after the second Play would prove nothing.
    ASSERT_GT(fill(), 0.6f);
    menu->Play("Target");
    EXPECT_LT(fill(), 0.01f);
}

TEST_F(MainMenuTest, AWrongSceneNameLeavesTheLoadingPanelUpAndIsLogged) {
    LoadMenuScene();
    menu->Play("NoSuchScene");
    // Longer than the bar takes, so the load has been attempted by the time the checks run.
    Run(7.0);
    EXPECT_EQ(activeName(), "Menu");
    EXPECT_TRUE(menu->loadingPanel->activeSelf());
    EXPECT_TRUE(Logged("NoSuchScene"));
}

TEST_F(MainMenuTest, StartReportsTheSceneNameAndBuildIndexRunTogether) {
    struct Case {
        std::string scene;
        int padding;
        std::string expected;
    };
    // The name and the index are joined with nothing between them, so "Menu7" at index 2 becomes
    // "Menu72".
    for (const Case& c : {Case{"MainMenu", 0, "Scene:MainMenu0"}, Case{"Menu7", 2, "Scene:Menu72"}}) {
        SCOPED_TRACE(c.scene);
        // One recorder serves both cases, since SetUp runs once per test; without clearing it the
        // second case would count the first one's event.
        analytics->events.clear();
        LoadMenuScene(c.scene, true, c.padding);
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0], c.expected);
        Engine::Get().Reset();
    }
}

TEST_F(MainMenuTest, WithoutAnAnalyticsWrapperTheMenuStartsQuietly) {
    LoadMenuScene("MainMenu", false);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(Logged(""));
}

TEST_F(MainMenuTest, EveryOutboundButtonOpensItsOwnAddressUnchanged) {
    LoadMenuScene();
    auto& cp = Object("CpHolder").AddComponent<Cp>();
    struct Case {
        std::function<void()> press;
        std::string expected;
    };
    // The buttons are split over two components: here the menu is pressed for slots 1, 4 and 7 and
    // Cp for 2, 3, 5 and 6. The fixture gives each slot an address ending in its own number, so a
    // crossed wire shows up as the wrong number.
    const std::vector<Case> cases = {
        {[&] { menu->RateUs(); }, "https://store.test/rate"},
        {[&] { menu->MoreGames(); }, "https://store.test/more"},
        {[&] { menu->PrivicyPolicy(); }, "https://site.test/privacy"},
        {[&] { menu->CP1(); }, "https://store.test/cp1"},
        {[&] { menu->CP4(); }, "https://store.test/cp4"},
        {[&] { menu->CP7(); }, "https://store.test/cp7"},
        {[&] { cp.CP2(); }, "https://store.test/cp2"},
        {[&] { cp.CP3(); }, "https://store.test/cp3"},
        {[&] { cp.CP5(); }, "https://store.test/cp5"},
        {[&] { cp.CP6(); }, "https://store.test/cp6"},
    };
    for (const auto& c : cases) {
        c.press();
        // Must be fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(engine::Application::openedURLs().empty());
        EXPECT_EQ(engine::Application::openedURLs().back(), c.expected);
    }
    // Equal totals show that no press opened a second page along with the expected one.
    EXPECT_EQ(engine::Application::openedURLs().size(), cases.size());
    EXPECT_EQ(activeName(), "Menu");
}

// A device whose opener answers as told, and the run's notice on a scene object.
class OutboundNoticeTest : public MainMenuTest {
protected:
    // The answer can be changed between presses through `device_`. A test that leaves it at its
    // default relies on that default counting as opened.
    struct Device : engine::DeviceServices {
        engine::OpenResult answer;
        void OpenURL(const std::string&) override {}
        engine::OpenResult Open(const std::string&) override { return answer; }
        void Quit() override {}
    };
    void SetUp() override {
        MainMenuTest::SetUp();
        LoadMenuScene();
        auto device = std::make_unique<Device>();
        // The plain pointer is taken before the move, as ownership passes to Application on the
        // next line. It must not be used after other services are installed.
        device_ = device.get();
        engine::Application::SetServices(std::move(device));
        auto& root = Object("ScreenNotice");
        auto& panel = root.AddChild("noticePanel");
        panel.SetActive(false);
        notice = &root.AddComponent<ScreenNotice>();
        notice->panel = &panel;
        notice->message = &panel.AddChild("noticeText").AddComponent<engine::Text>();
        Frames(1);
    }
    bool Showing() const { return notice->panel->activeSelf(); }
    const std::string& Said() const { return notice->message->text; }

    Device* device_ = nullptr;
    ScreenNotice* notice = nullptr;
};

TEST_F(OutboundNoticeTest, EachOutboundButtonSaysWhichPageIsOpening) {
    struct Case {
        std::function<void()> press;
        std::string said;
    };
    const std::vector<Case> cases = {
        {[&] { menu->RateUs(); }, "Opening this game's store page\xE2\x80\xA6"},
        {[&] { menu->MoreGames(); }, "Opening the maker's games\xE2\x80\xA6"},
        {[&] { menu->PrivicyPolicy(); }, "Opening the privacy policy\xE2\x80\xA6"},
        {[&] { menu->CP3(); }, "Opening the game's store page\xE2\x80\xA6"},
    };
    ASSERT_FALSE(Showing());
    // The notice is not dismissed between presses, so from the second press on this also checks
    // that new words replace the ones still showing.
    for (const auto& c : cases) {
        c.press();
        EXPECT_TRUE(Showing());
        EXPECT_EQ(Said(), c.said);
    }
}

TEST_F(OutboundNoticeTest, AnAddressThatCannotOpenSaysWhy) {
    // The second field is the reason, and it has to reach the player word for word after the
    // colon.
    device_->answer = {false, "no browser or store answered"};
    menu->PrivicyPolicy();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Said(), "Can't open the privacy policy: no browser or store answered");
}

TEST_F(OutboundNoticeTest, TheNoticeGoesAfterItsRealSecondsEvenWhileTimeStandsAndANewOneStartsAfresh) {
    engine::Time::timeScale = 0.0f;
    menu->RateUs();
    // The second notice comes half a second before the first would end. One second later the first
    // one's time is half a second past, so a panel still showing proves that the timer was
    // restarted.
    Run(ScreenNotice::kSeconds - 0.5);
    menu->MoreGames();
    Run(1.0);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Said(), "Opening the maker's games\xE2\x80\xA6");
    Run(ScreenNotice::kSeconds);
    EXPECT_FALSE(Showing());
    engine::Time::timeScale = 1.0f;
}

TEST_F(OutboundNoticeTest, ALaterSceneKeepsTheFirstNotice) {
    // A Ref turns false once its object is destroyed, so the last check can ask whether the second
    // notice removed itself without touching a dead object.
    engine::Ref<engine::GameObject> second = &Object("ScreenNotice2");
    second->AddComponent<ScreenNotice>();
    Frames(1);
    EXPECT_EQ(ScreenNotice::Instance.get(), notice);
    EXPECT_FALSE(second);
}

TEST_F(MainMenuTest, ASlotOutsideOneToSevenOpensNothing) {
    // 0 and 8 are the nearest misses on either side of the range, and -1 stands for negative
    // slots.
    for (int slot : {0, 8, -1}) OutboundLinks::Shared().OpenCrossPromotion(slot);
    EXPECT_TRUE(engine::Application::openedURLs().empty());
}

}  // namespace
