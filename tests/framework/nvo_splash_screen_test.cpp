/*
 * Follows a splash screen from its start to the scene it hands over to: the blinking picture, the
 * fill bars, the music and the load after the wait. LoadSplash builds the scene with a three
 * second wait and lets each test change the properties before the splash starts. The tests then
 * advance frames of a fixed length, so fades and loads can be checked against exact times.
 */
#include "framework/nvo_splash_screen.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "motion/bg_sound_controller.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"

namespace {

using fwtest::Picture;

class SplashScreenTest : public fwtest::FrameworkTest {
protected:
    // The callback may be null. It runs last in the builder, so what it sets overrides the
    // defaults above it.
    void LoadSplash(const std::function<void(NVO_SplashScreen&)>& configure) {
        LoadFixture(
            [this, configure](engine::Scene& s) {
                auto& root = s.CreateObject("Splash");
                splash = &root.AddComponent<NVO_SplashScreen>();
                SplashProperties& p = splash->splashProps;
                p.splashImage = &Picture(root, "splashImage");
                p.fillBar = &Picture(root, "fillBar");
                p.charFillBar = &Picture(root, "charFillBar");
                p.canBlink = true;
                p.waitTime = 3.0f;
                p.nextScene = Scenes::MyMainMenu;
                // The music is a root object of its own, not a child of the splash, so it can be
                // kept when the splash goes away with its scene.
                auto& music = s.CreateObject("bgMusic");
                p.bgMusic = &music.AddComponent<engine::AudioSource>();
                p.playBgMusic = true;
                if (configure) configure(*splash);
            },
            "MySplashScreen");
    }
    // This is the opacity the picture shows, between 0 and 1, while maxAlpha is the running value
    // behind it and can pass those limits.
    float alpha() const { return splash->splashProps.splashImage->color.a; }

    NVO_SplashScreen* splash = nullptr;
};

TEST_F(SplashScreenTest, StartReportsTheSceneReadsTheSaveAndKeepsTheScreenOn) {
    // Starts from a different setting, so the later check proves that the splash changed it.
    engine::Application::sleepTimeout = engine::Application::SystemSetting;
    LoadSplash(nullptr);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], "Scene:MySplashScreen0");
    EXPECT_EQ(engine::Application::sleepTimeout, engine::Application::NeverSleep);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_TRUE(splash->splashProps.bgMusic->isPlaying());
    EXPECT_FLOAT_EQ(splash->splashDelay, 0.045f);
    // The interval is one whole fade: 76 steps of 0.045 seconds.
    EXPECT_FLOAT_EQ(splash->fadeInterval, 3.42f);
}

TEST_F(SplashScreenTest, AFadeTakesSeventySixStepsOfFortyFiveThousandthsAndTheNextStartsAfterIt) {
    // The loop below covers 1600 / 200 = 8 seconds, so a wait of 10 keeps the splash alive
    // throughout.
    LoadSplash([](NVO_SplashScreen& s) { s.splashProps.waitTime = 10.0f; });
    const double start = engine::Time::time;
    // Every step of a fade moves the opacity; the first step happened as the splash started.
    std::vector<std::pair<double, float>> steps{{0.0, splash->maxAlpha}};
    for (int frame = 0; frame < 1600; ++frame) {
        // 200 frames a second make each step exactly nine frames long.
        engine::RunFrames(1, 200);
        if (splash->maxAlpha != steps.back().second) steps.emplace_back(engine::Time::time - start, splash->maxAlpha);
    }
    // Two fades of 76 steps. They end after about 6.8 of the 8 seconds, so the exact count also
    // shows that no third fade follows.
    ASSERT_EQ(steps.size(), 152u);
    EXPECT_NEAR(steps[0].second, 0.985f, 1e-5);
    EXPECT_NEAR(steps[75].first, 75 * 0.045, 1e-6);
    // Each step moves the value by 0.015, so 76 of them lead from 1 to 1 - 1.14 = -0.14. The way
    // back adds the same 1.14 and ends at 1.
    EXPECT_NEAR(steps[75].second, -0.14f, 1e-4);
    // The fade back in starts 3.42 seconds after the first fade did.
    EXPECT_NEAR(steps[76].first, 3.42, 1e-6);
    EXPECT_NEAR(steps[76].second, -0.125f, 1e-4);
    EXPECT_NEAR(steps[151].first, 3.42 + 75 * 0.045, 1e-6);
    EXPECT_NEAR(steps[151].second, 1.0f, 1e-4);
    // The picture never shows an opacity outside 0 to 1.
    EXPECT_NEAR(alpha(), 1.0f, 1e-4);
}

TEST_F(SplashScreenTest, TheBarFillsOverTheWaitAndTheNextSceneLoadsThen) {
    LoadSplash(nullptr);
    // Half of the three seconds should fill half the bar. The tolerance leaves room for the length
    // of a frame.
    Run(1.5);
    EXPECT_NEAR(splash->splashProps.fillBar->fillAmount(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(splash->splashProps.charFillBar->fillAmount(), splash->splashProps.fillBar->fillAmount());
    // 2.95 seconds have passed here and 3.05 after the next run, which brackets the load at 3.
    Run(1.45);
    EXPECT_EQ(ActiveScene(), "MySplashScreen");
    Run(0.1);
    EXPECT_EQ(ActiveScene(), "MyMainMenu");
}

TEST_F(SplashScreenTest, SameMusicInTheNextSceneKeepsTheMusicObject) {
    LoadSplash([](NVO_SplashScreen& s) { s.splashProps.sameBGMInNextScene = true; });
    // One frame lets the splash's objects get going before the shared music controller is looked
    // up.
    Frames(1);
    ASSERT_NE(BgSoundController::Instance(), nullptr);
    Run(3.1);
    EXPECT_EQ(ActiveScene(), "MyMainMenu");
    // Kept objects live in the survivor scene, so a search of the active scene is not the place to
    // find the music.
    engine::GameObject* music = engine::Engine::Get().survivorScene().Find("bgMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SplashScreenTest, WithoutASplashPictureItSaysSoAndStillLoads) {
    LoadSplash([](NVO_SplashScreen& s) {
        engine::Destroy(&s.splashProps.splashImage->gameObject());
        s.splashProps.splashImage = nullptr;
    });
    EXPECT_TRUE(Logged("No splash image reference is assigned to blink", engine::LogLevel::Info));
    Run(3.1);
    EXPECT_EQ(ActiveScene(), "MyMainMenu");
}

TEST_F(SplashScreenTest, ALoopedBlinkFadesOutAndInAgain) {
    LoadSplash([](NVO_SplashScreen& s) {
        s.splashProps.blinkType = BlinkType::inLoop;
        // The wait must outlast the twenty seconds watched, or the next scene would replace the
        // splash and its picture.
        s.splashProps.waitTime = 100.0f;
    });
    int fullAgain = 0;
    bool wasLow = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        if (alpha() < 0.5f) wasLow = true;
        // Counts a return to full opacity only after a drop below half, so several frames in a row
        // at 1 count once.
        if (wasLow && alpha() == 1.0f) {
            ++fullAgain;
            wasLow = false;
        }
    }
    // Twenty seconds at 60 frames a second hold two fades out and in and a bit.
    EXPECT_GE(fullAgain, 2);
}

}  // namespace
