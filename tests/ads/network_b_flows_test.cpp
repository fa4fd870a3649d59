/*
 * Checks the ad manager against a scripted network B: loads, shows, banners, reloads and log
 * lines. Most tests begin with StartWithNetworkB, which finishes network B's initialisation and
 * then sets up two more formats through MyAdsManagerProbe. A test then sends reports from the
 * script and reads the manager's counters, the script's records or the log. Reloads and rewards
 * are planned in game time and appear once frames have run, while log lines are written as the
 * report arrives.
 */
#include <functional>
#include <string>
#include <vector>

#include "ad_manager_fixture.h"
#include "platform/engine/time.h"

// Reaches the set-up of the formats that no flow of the game uses.
struct MyAdsManagerProbe {
    static void SetUpRewardedInterstitial(MyAdsManager& m) { m.InitializeNetBRewardedInterstitial(); }
    static void SetUpMRec(MyAdsManager& m) { m.InitializeMRecAds(); }
    static void ToggleMRec(MyAdsManager& m) { m.ToggleMRecVisibility(); }
    static void ShowRewardedInterstitial(MyAdsManager& m) { m.ShowRewardedInterstitialAd(); }
};

namespace {

class NetworkBFlows : public AdManagerTest {
protected:
    MyAdsManager& StartWithNetworkB(bool debugLog) {
        MyAdsManager& m = StartManager([debugLog](MyAdsManager& configured) {
            configured.adsType = MyAdsManager::AdsType::LiveAds;
            configured.isDebugLog = debugLog;
        });
        b().CompleteInit();
        // Set up by hand after initialisation, because CompleteInit alone loads just the
        // interstitial, the rewarded advert and the banner. Tests that report on the rewarded
        // interstitial or the medium rectangle depend on these two calls.
        MyAdsManagerProbe::SetUpRewardedInterstitial(m);
        MyAdsManagerProbe::SetUpMRec(m);
        return m;
    }
    // Seconds of scaled time from now until the format's next load.
    double SecondsUntilNextLoad(Format format) {
        // Counts one format's loads, so reloads of the others do not end the search. It stops
        // right after the frame that brought the load, whose recorded time is then the last entry.
        // The limit of 6000 frames, 100 seconds at 60 a second, outlasts the longest delay of 64.
        const int before = b().LoadCount(format);
        const double start = engine::Time::time;
        for (int frame = 0; frame < 60 * 100 && b().LoadCount(format) == before; ++frame) Frames(1);
        return b().loads.back().time - start;
    }
};

TEST_F(NetworkBFlows, InitialisationLoadsTheInterstitialAndRewardedAndCreatesTheBanner) {
    MyAdsManager& m = StartManager(MyAdsManager::AdsType::LiveAds);
    EXPECT_TRUE(b().loads.empty());
    b().CompleteInit();
    ASSERT_EQ(b().loads.size(), 3u);
    EXPECT_EQ(b().loads[0].format, Format::Interstitial);
    EXPECT_EQ(b().loads[1].format, Format::Rewarded);
    EXPECT_EQ(b().loads[2].format, Format::Banner);
    EXPECT_EQ(b().bannerPosition, engine::NetBBannerPosition::TopCenter);
    EXPECT_EQ(b().bannerColor, (engine::Color{0.0f, 0.0f, 0.0f, 15.0f}));
    // Initialisation creates the banner without showing it; a show is a separate call.
    EXPECT_TRUE(b().bannerShows.empty());
    EXPECT_EQ(b().LastUnit(Format::Rewarded), m.RewardedAdUnitId);
}

TEST_F(NetworkBFlows, SevenFailuresInARowWaitTwoToSixtyFourSecondsAndASuccessStartsAgainAtTwo) {
    StartWithNetworkB(false);
    // The delay is 2 to the power of the failure count, with the power capped at 6: failure three
    // waits 8 seconds, failures six and seven both wait 64. Each wait ends in a new load, which
    // the next round fails.
    for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
        SCOPED_TRACE(expected);
        b().FailLoad(Format::Rewarded);
        EXPECT_NEAR(SecondsUntilNextLoad(Format::Rewarded), expected, 1e-6);
    }
    b().CompleteLoad(Format::Rewarded);
    b().FailLoad(Format::Rewarded);
    EXPECT_NEAR(SecondsUntilNextLoad(Format::Rewarded), 2.0, 1e-6);
}

TEST_F(NetworkBFlows, EachFullScreenFormatCountsItsOwnFailuresAndResetsOnItsLoad) {
    MyAdsManager& m = StartWithNetworkB(false);
    // Pairs each format with the counter that must move for it. A failure booked on another
    // format's counter would leave this one at 0 instead of 2.
    const std::vector<std::pair<Format, int MyAdsManager::*>> formats = {
        {Format::Interstitial, &MyAdsManager::interstitialRetryAttempt},
        {Format::Rewarded, &MyAdsManager::rewardedRetryAttempt},
        {Format::RewardedInterstitial, &MyAdsManager::rewardedInterstitialRetryAttempt},
    };
    for (const auto& [format, counter] : formats) {
        b().FailLoad(format);
        b().FailLoad(format);
        EXPECT_EQ(m.*counter, 2);
        b().CompleteLoad(format);
        EXPECT_EQ(m.*counter, 0);
    }
}

TEST_F(NetworkBFlows, ScheduledReloadsWaitWhileTimeStands) {
    StartWithNetworkB(false);
    b().FailLoad(Format::Interstitial);
    // Taken after the failure, which plans the reload but does not send it. Thirty seconds of
    // frames at a time scale of 0 add no game time, so the wait still has its full 2 seconds to
    // run when time moves again.
    const int loads = b().LoadCount(Format::Interstitial);
    engine::Time::timeScale = 0.0f;
    Run(30.0);
    EXPECT_EQ(b().LoadCount(Format::Interstitial), loads);
    engine::Time::timeScale = 1.0f;
    Run(2.0);
    EXPECT_EQ(b().LoadCount(Format::Interstitial), loads + 1);
}

TEST_F(NetworkBFlows, ARewardPaidAndThenHiddenGivesTheRewardAfterHalfASecondAndReloadsAfterOne) {
    MyAdsManager& m = StartWithNetworkB(false);
    b().CompleteLoad(Format::Rewarded);
    int rewards = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++rewards; });
    m.ShowRewardedVideos();
    const int loads = b().LoadCount(Format::Rewarded);

    b().EarnReward(Format::Rewarded);
    EXPECT_TRUE(AudioRestored());
    m.ShowRewardedVideos();  // nothing ready: no show, audio untouched
    // The earned reward has already restored the audio, so a pause is forced here to see that the
    // dismissal restores it by itself as well.
    engine::AudioListener::pause = true;
    b().Dismiss(Format::Rewarded);
    EXPECT_TRUE(AudioRestored());

    // No frame has run since the reward and the dismissal, so both delays count from here: the
    // reward is due at 0.5 seconds, the reload at 1.0.
    Run(0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(b().LoadCount(Format::Rewarded), loads);
    Run(0.5);
    EXPECT_EQ(b().LoadCount(Format::Rewarded), loads + 1);
}

// ---------------------------------------------------------------- banner

TEST_F(NetworkBFlows, TheNetworkBBannerShowsOnceAndHidesOnlyWhileNoNetworkABannerHasLoaded) {
    MyAdsManager& m = StartWithNetworkB(false);
    m.ShowNetBBanner();
    m.ShowNetBBanner();
    EXPECT_EQ(b().bannerShows.size(), 1u);
    m.HideNetBBanner();
    m.HideNetBBanner();
    EXPECT_EQ(b().bannerHides.size(), 1u);

    m.isNetABannerLoaded = true;
    m.ShowNetBBanner();
    EXPECT_EQ(b().bannerShows.size(), 1u);
    // Set by hand so that the hide is not turned away merely because nothing is showing. What must
    // stop it is network A's loaded banner, and it must stop before the flag is cleared.
    m.isBannerShowing = true;
    m.HideNetBBanner();
    EXPECT_EQ(b().bannerHides.size(), 1u);
    EXPECT_TRUE(m.isBannerShowing);
}

TEST_F(NetworkBFlows, TheMediumRectangleSitsAtTheBottomCentreAndTogglesItsVisibility) {
    MyAdsManager& m = StartWithNetworkB(false);
    EXPECT_EQ(b().mrecPosition, engine::NetBBannerPosition::BottomCenter);
    // A toggle must both flip the flag and send network B the matching call: the first one shows,
    // the second one hides.
    MyAdsManagerProbe::ToggleMRec(m);
    EXPECT_TRUE(m.isMRecShowing);
    MyAdsManagerProbe::ToggleMRec(m);
    EXPECT_FALSE(m.isMRecShowing);
    EXPECT_EQ(b().mrecShows.size(), 1u);
    EXPECT_EQ(b().mrecHides.size(), 1u);
}

TEST_F(NetworkBFlows, TheRewardedInterstitialShowsWithoutTouchingTheAudioAndPaysNobody) {
    MyAdsManager& m = StartWithNetworkB(false);
    int rewards = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++rewards; });
    b().CompleteLoad(Format::RewardedInterstitial);
    MyAdsManagerProbe::ShowRewardedInterstitial(m);
    EXPECT_EQ(BShows(Format::RewardedInterstitial), 1);
    // Checked while the advert is still up: this format does not mute the game, so its dismissal
    // has nothing to restore.
    EXPECT_TRUE(AudioRestored());
    const int loads = b().LoadCount(Format::RewardedInterstitial);
    b().EarnReward(Format::RewardedInterstitial);
    b().Dismiss(Format::RewardedInterstitial);
    Run(1.0);
    // The earned reward is not passed on to onRewardedVideoAdCompletedEvent, yet the dismissal
    // still leads to a reload within the second.
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(b().LoadCount(Format::RewardedInterstitial), loads + 1);
}

// ---------------------------------------------------------------- log lines

struct LineCase {
    const char* line;
    std::function<void(testsupport::ScriptedNetworkB&)> report;
};

std::vector<LineCase> handlerLines() {
    using B = testsupport::ScriptedNetworkB;
    // The reports go to one manager, in this order. NetworkError for the rewarded load, where the
    // other failed loads keep the default NoFill, shows that the code in the line comes from the
    // report. The interstitial's load and failed load are absent because they write nothing.
    return {
        {"Banner ad loaded", [](B& b) { b.CompleteLoad(Format::Banner); }},
        {"Banner ad failed to load with error code: NoFill", [](B& b) { b.FailLoad(Format::Banner); }},
        {"Banner ad clicked", [](B& b) { b.Click(Format::Banner); }},
        {"Banner ad revenue paid", [](B& b) { b.PayRevenue(Format::Banner); }},
        {"Interstitial failed to display with error code: AdDisplayFailed", [](B& b) { b.FailDisplay(Format::Interstitial); }},
        {"Interstitial dismissed", [](B& b) { b.Dismiss(Format::Interstitial); }},
        {"Interstitial revenue paid", [](B& b) { b.PayRevenue(Format::Interstitial); }},
        {"Rewarded ad loaded", [](B& b) { b.CompleteLoad(Format::Rewarded); }},
        {"Rewarded ad failed to load with error code: NetworkError", [](B& b) { b.FailLoad(Format::Rewarded, engine::NetBErrorCode::NetworkError); }},
        {"Rewarded ad failed to display with error code: AdDisplayFailed", [](B& b) { b.FailDisplay(Format::Rewarded); }},
        {"Rewarded ad displayed", [](B& b) { b.Display(Format::Rewarded); }},
        {"Rewarded ad clicked", [](B& b) { b.Click(Format::Rewarded); }},
        {"Rewarded ad dismissed", [](B& b) { b.Dismiss(Format::Rewarded); }},
        {"Rewarded ad received reward", [](B& b) { b.EarnReward(Format::Rewarded); }},
        {"Rewarded ad revenue paid", [](B& b) { b.PayRevenue(Format::Rewarded); }},
        {"Rewarded interstitial ad loaded", [](B& b) { b.CompleteLoad(Format::RewardedInterstitial); }},
        {"Rewarded interstitial ad failed to load with error code: NoFill", [](B& b) { b.FailLoad(Format::RewardedInterstitial); }},
        {"Rewarded interstitial ad failed to display with error code: AdDisplayFailed", [](B& b) { b.FailDisplay(Format::RewardedInterstitial); }},
        {"Rewarded interstitial ad displayed", [](B& b) { b.Display(Format::RewardedInterstitial); }},
        {"Rewarded interstitial ad clicked", [](B& b) { b.Click(Format::RewardedInterstitial); }},
        {"Rewarded interstitial ad dismissed", [](B& b) { b.Dismiss(Format::RewardedInterstitial); }},
        {"Rewarded interstitial ad received reward", [](B& b) { b.EarnReward(Format::RewardedInterstitial); }},
        {"Rewarded interstitial ad revenue paid", [](B& b) { b.PayRevenue(Format::RewardedInterstitial); }},
        {"MRec ad loaded", [](B& b) { b.CompleteLoad(Format::MRec); }},
        {"MRec ad failed to load with error code: NoFill", [](B& b) { b.FailLoad(Format::MRec); }},
        {"MRec ad clicked", [](B& b) { b.Click(Format::MRec); }},
        {"MRec ad revenue paid", [](B& b) { b.PayRevenue(Format::MRec); }},
    };
}

TEST_F(NetworkBFlows, WithDebugLogEveryHandlerWritesItsLine) {
    StartWithNetworkB(true);
    for (const auto& c : handlerLines()) {
        engine::Log::Clear();
        c.report(b());
        // Asserted, because with an empty log the reads of entry 0 below would be out of range. A
        // second entry would mean that one report wrote more than its own line.
        ASSERT_EQ(engine::Log::Entries().size(), 1u) << c.line;
        EXPECT_EQ(engine::Log::Entries()[0].text, c.line);
        EXPECT_EQ(engine::Log::Entries()[0].level, engine::LogLevel::Info);
    }
}

TEST_F(NetworkBFlows, WithoutDebugLogNoHandlerWritesButTheInitialisationLineIsWritten) {
    StartWithNetworkB(false);
    EXPECT_TRUE(Logged(MyAdsManager::kNetBInitializedLine, engine::LogLevel::Info));
    // The initialisation line does not depend on isDebugLog and is already in the log, so it is
    // cleared; whatever is found at the end would come from a handler.
    engine::Log::Clear();
    for (const auto& c : handlerLines()) c.report(b());
    // handlerLines leaves out these two reports, so they are sent separately.
    b().FailLoad(Format::Interstitial);
    b().CompleteLoad(Format::Interstitial);
    EXPECT_TRUE(engine::Log::Entries().empty());
}

TEST_F(NetworkBFlows, InterstitialLoadReportsWriteNoLineEvenWithDebugLog) {
    StartWithNetworkB(true);
    engine::Log::Clear();
    b().CompleteLoad(Format::Interstitial);
    b().FailLoad(Format::Interstitial);
    EXPECT_TRUE(engine::Log::Entries().empty());
}

}  // namespace
