/*
 * Runs the ad manager on simulated networks, where loads, adverts and closes take their time
 * without a test sending reports. Install picks what each network fills, StartManager builds the
 * manager, and Step drives the engine in sixtieths of a second. While an advert is on the overlay
 * the game's frames are held, so real time and game time part. Other tests use the fill rule,
 * network A's thread hand-over and the analytics file client directly.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_services.h"
#include "ads/my_ads_manager.h"
#include "ads/network_a_handlers.h"
#include "ads/simulated/analytics_client_file.h"
#include "platform/audio/audio.h"
#include "platform/files/json.h"
#include "platform/engine/launch_options.h"
#include "platform/engine/main_thread.h"
#include "ads/simulated/simulated_advert_overlay.h"
#include "ads/simulated/simulated_fill.h"
#include "ads/simulated/simulated_network_a.h"
#include "ads/simulated/simulated_network_b.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::AdFill;
using engine::SimulatedAdvertOverlay;

class SimulatedNetworks : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // The services and launch options are static and would carry over into the next test, such
        // as the headless flag that the window test turns off.
        AdServices::Reset();
        engine::LaunchOptions::adFill = AdFill::Fill;
        engine::LaunchOptions::headless = true;
    }
    void Install(AdFill a, AdFill b) {
        AdServices::Install([a] { return std::make_unique<engine::SimulatedNetworkA>(a); },
                            [b] { return std::make_unique<engine::SimulatedNetworkB>(b); }, nullptr);
    }
    MyAdsManager& StartManager(MyAdsManager::AdsType type = MyAdsManager::AdsType::TestAds) {
        auto& m = Object("MyAdsManager").AddComponent<MyAdsManager>();
        m.adsType = type;
        // The ids must differ from a placeholder such as kRewardedPlaceholder, which SimulatedFill
        // refuses even when set to fill, or network B could not serve its loads.
        m.RewardedAdUnitId = "b-rewarded";
        m.InterstitialAdUnitId = "b-interstitial";
        ads::AttachNetworkAHandlers(m);
        return m;
    }
    // Steps the back-end as the headless host does, gates included.
    static void Step(double seconds) {
        // Counts real steps, not game frames: a step taken while an advert holds the game leaves
        // frameCount alone. Rounding keeps an inexact product from losing a step; 0.5 + 1.0 / 60
        // seconds makes 31.
        for (long i = 0; i < std::lround(seconds * 60); ++i) engine::Engine::Get().Step(1.0 / 60);
    }
    // A manager over network A filling everything, its adverts loaded; rewards counted.
    MyAdsManager& LoadedManagerCounting(int& rewards) {
        Install(AdFill::Fill, AdFill::NoFill);
        MyAdsManager& m = StartManager();
        // The listener keeps a reference to the caller's counter, which has to outlive the steps
        // that can pay a reward.
        m.onRewardedVideoAdCompletedEvent.AddListener([&rewards] { ++rewards; });
        Step(1.0);
        return m;
    }
    static const SimulatedAdvertOverlay& overlay() { return SimulatedAdvertOverlay::Get(); }
};

TEST_F(SimulatedNetworks, TheShippedServicesFillNetworkATestUnitsAndNeverTheNetworkBPlaceholders) {
    engine::LaunchOptions::adFill = AdFill::Fill;
    ads::InstallSimulatedServices();
    MyAdsManager& m = StartManager(MyAdsManager::AdsType::TestAds);
    Step(0.1);
    EXPECT_TRUE(m.isNetAInitialized);
    EXPECT_FALSE(m.IsRewardedAvailable());
    Step(1.0);
    EXPECT_TRUE(m.isNetARewardedAvailable);
    EXPECT_TRUE(m.isNetAInterstitialAvailable);
    EXPECT_TRUE(m.isNetABannerLoaded);
    EXPECT_FALSE(m.IsNetBRewardedReady());
    EXPECT_TRUE(Logged(MyAdsManager::kNetBInitializedLine, engine::LogLevel::Info));
}

TEST_F(SimulatedNetworks, AnInterstitialHoldsTheGameForThreeRealSecondsThenItsCloseArrives) {
    Install(AdFill::Fill, AdFill::NoFill);
    MyAdsManager& m = StartManager();
    Step(1.0);
    ASSERT_TRUE(m.IsInterstitialAvailable());
    m.ShowInterstitialAds();
    ASSERT_TRUE(overlay().showing());
    EXPECT_EQ(overlay().network(), engine::SimulatedNetworkA::kName);
    EXPECT_EQ(overlay().format(), engine::SimulatedAdvertFormat::Interstitial);
    const int frame = engine::Time::frameCount;
    const double gameTime = engine::Time::time;

    Step(2.0);
    EXPECT_TRUE(overlay().showing());
    EXPECT_NEAR(overlay().secondsLeft(), 1.0, 1e-6);
    EXPECT_EQ(engine::Time::frameCount, frame);
    EXPECT_TRUE(engine::AudioListener::pause);

    Step(1.0);
    EXPECT_FALSE(overlay().showing());
    // Of the 180 steps since the show only the last, which ends the advert, runs a game frame, so
    // game time grows by a sixtieth and not by three seconds. The close is handled within that
    // frame, so the pause is already lifted.
    EXPECT_EQ(engine::Time::frameCount, frame + 1);
    EXPECT_NEAR(engine::Time::time, gameTime + 1.0 / 60, 1e-9);
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_FALSE(m.isNetAInterstitialAvailable);  // reloading
    Step(1.0);
    EXPECT_TRUE(m.isNetAInterstitialAvailable);
}

TEST_F(SimulatedNetworks, ARewardedAdvertPaysAfterFiveRealSecondsAndTheRewardFollowsHalfASecondLater) {
    int rewards = 0;
    MyAdsManager& m = LoadedManagerCounting(rewards);
    m.ShowRewardedVideos();
    EXPECT_EQ(overlay().format(), engine::SimulatedAdvertFormat::Rewarded);
    Step(5.0);
    EXPECT_FALSE(overlay().showing());
    // The advert is over, but the manager waits another half second of game time before it pays.
    EXPECT_EQ(rewards, 0);
    Step(0.5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(SimulatedNetworks, InAWindowTheAdvertWaitsForTheCloseControlAndAnEarlyCloseOfARewardedOnePaysNothing) {
    engine::LaunchOptions::headless = false;
    int rewards = 0;
    MyAdsManager& m = LoadedManagerCounting(rewards);

    m.ShowRewardedVideos();
    Step(2.0);
    // Closed after 2 of the 5 seconds, before the reward is earned. The two seconds that follow
    // cover both the moment a reward would have come and the reload that the next show needs.
    SimulatedAdvertOverlay::Get().Close();
    Step(2.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(engine::AudioListener::pause);

    m.ShowRewardedVideos();
    // Past 5 seconds the reward is earned but the advert stays up, since in a window it does not
    // close by itself.
    Step(8.0);
    EXPECT_TRUE(overlay().showing());
    EXPECT_TRUE(overlay().rewardEarned());
    EXPECT_FALSE(overlay().closesByItself());
    SimulatedAdvertOverlay::Get().Close();
    Step(0.5 + 1.0 / 60);  // the reports arrive in the first frame, the reward half a second on
    EXPECT_EQ(rewards, 1);
}

TEST_F(SimulatedNetworks, NetworkBServesTheFallbackWithItsReportsInOrder) {
    Install(AdFill::NoFill, AdFill::Fill);
    MyAdsManager& m = StartManager(MyAdsManager::AdsType::LiveAds);
    m.isDebugLog = true;
    int rewards = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++rewards; });
    Step(1.0);
    ASSERT_TRUE(m.IsRewardedAvailable());
    EXPECT_FALSE(m.isNetARewardedAvailable);
    engine::Log::Clear();

    m.ShowRewardedVideos();
    EXPECT_EQ(overlay().network(), engine::SimulatedNetworkB::kName);
    // Five seconds of advert and half a second until the reward. The reload follows a full second
    // after the dismissal, so no load line gets into the list.
    Step(5.5);

    std::vector<std::string> lines;
    for (const auto& entry : engine::Log::Entries()) lines.push_back(entry.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Rewarded ad displayed", "Rewarded ad revenue paid", "Rewarded ad received reward",
                                               "Rewarded ad dismissed"}));
    EXPECT_EQ(rewards, 1);
    Step(1.0);
    EXPECT_TRUE(m.IsNetBRewardedReady());
}

TEST_F(SimulatedNetworks, WithNoFillNothingLoadsAndNetworkBKeepsRetrying) {
    Install(AdFill::NoFill, AdFill::NoFill);
    MyAdsManager& m = StartManager(MyAdsManager::AdsType::LiveAds);
    Step(10.0);
    EXPECT_FALSE(m.IsRewardedAvailable());
    EXPECT_FALSE(m.IsInterstitialAvailable());
    // The second failure comes soon after second 2, when the first wait is over, so ten seconds
    // leave ample room. The banner stops at three failures, after which network B's is marked as
    // showing.
    EXPECT_GE(m.rewardedRetryAttempt, 2);
    EXPECT_EQ(m.bannerRetryCount, 3);
    EXPECT_TRUE(m.isBannerShowing);
}

TEST_F(SimulatedNetworks, FlakyFillsAboutHalfTheLoadsAndPlaceholdersNever) {
    engine::SimulatedFill flaky(AdFill::Flaky);
    int fills = 0;
    for (int i = 0; i < 400; ++i) fills += flaky.Fills("unit") ? 1 : 0;
    // A fair coin gives 200 fills in 400 with a standard deviation of 10, so each bound lies five
    // deviations away.
    EXPECT_GT(fills, 150);
    EXPECT_LT(fills, 250);
    engine::SimulatedFill always(AdFill::Fill);
    EXPECT_FALSE(always.Fills(MyAdsManager::kRewardedPlaceholder));
    EXPECT_FALSE(always.Fills(""));
    EXPECT_TRUE(always.Fills("ENTER"));
}

TEST_F(SimulatedNetworks, TheFlakyPatternFollowsTheRunsSeedAndDiffersBetweenTheNetworks) {
    const auto pattern = [](std::uint32_t seed, std::uint32_t stream) {
        engine::LaunchOptions::seed = seed;
        engine::SimulatedFill flaky(AdFill::Flaky, stream);
        std::string fills;
        for (int i = 0; i < 64; ++i) fills += flaky.Fills("unit") ? 'x' : '.';
        return fills;
    };
    const std::uint32_t kept = engine::LaunchOptions::seed;
    // The same seed and stream must repeat the pattern, so that a run can be reproduced; a change
    // of either must change it. Over 64 draws a chance match is all but impossible.
    EXPECT_EQ(pattern(1, 1), pattern(1, 1));
    EXPECT_NE(pattern(1, 1), pattern(2, 1));
    EXPECT_NE(pattern(1, 1), pattern(1, 2));
    // The seed is shared by the whole process and this fixture's TearDown does not put it back.
    engine::LaunchOptions::seed = kept;
}

TEST_F(SimulatedNetworks, NetworkAKeepsTryingAFailedLoadUntilOneFills) {
    Install(AdFill::NoFill, AdFill::NoFill);
    MyAdsManager& m = StartManager(MyAdsManager::AdsType::LiveAds);
    Step(10.0);
    EXPECT_GE(m.netARewardedRetryAttempt, 2);
    EXPECT_GE(m.netAInterstitialRetryAttempt, 2);
    EXPECT_FALSE(m.IsRewardedAvailable());
}

TEST_F(SimulatedNetworks, NetworkAInitialisationEndsOnAnotherThreadAndIsHandedOverInTheNextFrame) {
    engine::SimulatedNetworkA client(AdFill::Fill);
    std::thread::id reportedOn;
    bool ranOnMainThread = false;
    // The callback runs on another thread, so it notes where it is and hands the rest to
    // RunOnMainThread. Both locals are captured by reference and read after the frame that ran the
    // handed-over action.
    client.Initialize([&](const engine::NetAInitStatus&) {
        reportedOn = std::this_thread::get_id();
        engine::NetworkAClient::RunOnMainThread([&] { ranOnMainThread = engine::MainThread::IsMainThread(); });
    });
    Frames(1);
    EXPECT_NE(reportedOn, std::this_thread::get_id());
    EXPECT_TRUE(ranOnMainThread);
}

TEST_F(SimulatedNetworks, AnEngineResetTakesDownTheAdvertOnScreen) {
    Install(AdFill::Fill, AdFill::NoFill);
    MyAdsManager& m = StartManager();
    Step(1.0);
    m.ShowInterstitialAds();
    ASSERT_TRUE(overlay().showing());
    // The overlay is a single shared object outside the manager, and while it shows it holds the
    // game's frames. Had the reset left it up, the six steps below would not move frameCount.
    engine::Engine::Get().Reset();
    EXPECT_FALSE(overlay().showing());
    const int frame = engine::Time::frameCount;
    Step(0.1);
    EXPECT_EQ(engine::Time::frameCount, frame + 6);
}

TEST_F(SimulatedNetworks, DesignEventsAreAppendedAsOneJsonLineEach) {
    engine::FileAnalyticsClient client;
    client.Initialize();
    client.Initialize();
    client.NewDesignEvent("Scene:MainMenu0");
    // The newline in the id must be escaped: written raw, it would split this event over two lines
    // and getline would return three.
    client.NewDesignEvent("Scene:\"odd\"\nname7");
    std::ifstream in(engine::FileAnalyticsClient::FilePath());
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["category"], "design");
    EXPECT_EQ(lines[0]["event_id"], "Scene:MainMenu0");
    EXPECT_EQ(lines[1]["event_id"], "Scene:\"odd\"\nname7");
    EXPECT_EQ(client.initializeCount(), 2);
}

TEST_F(SimulatedNetworks, AnUnwritableEventFileIsAWarningNotAFault) {
    // A folder under the file's name cannot be opened for writing, so the append fails even for a
    // user whom file permissions would not stop.
    std::filesystem::create_directory(dataDir / engine::FileAnalyticsClient::kFileName);
    engine::FileAnalyticsClient client;
    client.NewDesignEvent("Scene:MainMenu0");
    EXPECT_TRUE(Logged("Analytics: could not append a design event", engine::LogLevel::Warning));
}

}  // namespace
