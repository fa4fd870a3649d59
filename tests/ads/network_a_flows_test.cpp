/*
 * Drives the ad manager through network A's reports by means of a scripted client: a test starts a
 * manager, makes the client fail, fill, show or close an advert, and checks the manager's flags,
 * counters and requests. Time moves just where a test runs frames, so the direct effects of a
 * report can be read at once, while retries and rewards need game time to pass. The app-open tests
 * at the end do without initialisation.
 */
#include <atomic>

#include "ad_manager_fixture.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"

namespace {

class NetworkAFlows : public AdManagerTest {
protected:
    // A loaded app-open advert, marked available and shown.
    testsupport::ScriptedNetAAppOpen* ShowAppOpen(MyAdsManager& m) {
        // Sets the availability flag by hand, because a completed load leaves it unset and the
        // show would stop after its first log line. The load is completed first, since the advert
        // it returns is the one shown and the one the caller then steers.
        m.LoadAppOpenAd();
        auto* advert = a().CompleteAppOpenLoad();
        m.isAppOpenAdAvailable = true;
        m.ShowAppOpenAdIfAvailable();
        return advert;
    }

    // One of the two full-screen formats whose failed loads are tried again.
    struct Retried {
        const char* name;
        int MyAdsManager::*counter;
        std::function<testsupport::ScriptedNetAUnit*(testsupport::ScriptedNetworkA&)> unit;
        std::function<void(testsupport::ScriptedNetworkA&)> fail;
        std::function<void(testsupport::ScriptedNetworkA&)> fill;
    };
    static std::vector<Retried> RetriedFormats() {
        return {
            {"interstitial", &MyAdsManager::netAInterstitialRetryAttempt,
             [](testsupport::ScriptedNetworkA& a) -> testsupport::ScriptedNetAUnit* { return a.interstitial; },
             [](testsupport::ScriptedNetworkA& a) { a.interstitial->FailLoad(); },
             [](testsupport::ScriptedNetworkA& a) { a.interstitial->CompleteLoad(); }},
            {"rewarded", &MyAdsManager::netARewardedRetryAttempt,
             [](testsupport::ScriptedNetworkA& a) -> testsupport::ScriptedNetAUnit* { return a.rewarded; },
             [](testsupport::ScriptedNetworkA& a) { a.rewarded->FailLoad(); },
             [](testsupport::ScriptedNetworkA& a) { a.rewarded->CompleteLoad(); }},
        };
    }
    // Seconds of scaled time from now until network A's next load of any kind.
    double SecondsUntilNextLoad() {
        // Counts requests of every kind, so a caller must first settle, or leave pending, whatever
        // else could ask for a load meanwhile. Up to 6000 frames are tried, 100 seconds at 60 a
        // second, which outlasts the longest delay of 64. With no request the result is -1.0,
        // which matches no expected delay.
        const std::size_t before = a().requests.size();
        const double start = engine::Time::time;
        for (int frame = 0; frame < 60 * 100 && a().requests.size() == before; ++frame) Frames(1);
        return a().requests.size() == before ? -1.0 : engine::Time::time - start;
    }
};

// The wait doubles with each failure in a row up to the sixth. The second 64 is what tells a
// capped delay from one that would go on to 128; the counter itself is not capped and reads 7.
TEST_F(NetworkAFlows, FailedFullScreenLoadsAreTriedAgainAfterTwoToSixtyFourSecondsAndASuccessStartsAgainAtTwo) {
    for (const Retried& format : RetriedFormats()) {
        SCOPED_TRACE(format.name);
        MyAdsManager& m = StartManager();
        InitializeBoth();
        // The banner is filled and the other full-screen load left pending, so that neither adds a
        // request that SecondsUntilNextLoad would take for the retry.
        a().banner->CompleteLoad();
        for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
            SCOPED_TRACE(expected);
            format.fail(a());
            EXPECT_NEAR(SecondsUntilNextLoad(), expected, 1e-6);
            EXPECT_TRUE(format.unit(a())->loadPending);
        }
        EXPECT_EQ(m.*format.counter, 7);
        format.fill(a());
        EXPECT_EQ(m.*format.counter, 0);
        format.fail(a());
        EXPECT_NEAR(SecondsUntilNextLoad(), 2.0, 1e-6);
        testsupport::ResetEngine();
    }
}

TEST_F(NetworkAFlows, ARewardedLoadThatFailedOnceBecomesAvailableWithTheRetry) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
    a().rewarded->FailLoad();
    EXPECT_FALSE(m.IsRewardedAvailable());
    Run(2.0);
    a().rewarded->CompleteLoad();
    EXPECT_TRUE(m.IsRewardedAvailable());
}

TEST_F(NetworkAFlows, ARetryThatANewerRequestOvertookIsDropped) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
    a().banner->CompleteLoad();
    // This failure plans a retry for second 2. The show then sends a newer request, whose own
    // failure, still at second 0, is the second in a row and plans a retry for second 4. At second
    // 2 the older plan must send nothing, or two chains of retries would run side by side.
    a().rewarded->FailLoad();
    // A fallback show asks network A for a fresh load before the retry is due.
    m.ShowRewardedVideos();
    const std::size_t afterFallback = a().requests.size();
    a().rewarded->FailLoad();
    Run(2.0);
    EXPECT_EQ(a().requests.size(), afterFallback);
    Run(2.0);
    EXPECT_EQ(a().requests.size(), afterFallback + 1);
    // Outlasts the longest delay of 64 seconds, so a leftover retry would have shown itself by
    // now.
    Run(70.0);
    EXPECT_EQ(a().requests.size(), afterFallback + 1);
}

TEST_F(NetworkAFlows, ARewardedShowInTheSecondAfterACloseLeavesTheAudioAndTheRewardTargetAlone) {
    MyAdsManager& m = ReadyManager();
    m.ShowRewardedVideos();
    a().rewarded->EarnReward();
    a().rewarded->Close();
    ASSERT_TRUE(m.isNetARewardedAvailable);
    ASSERT_TRUE(AudioRestored());
    int calls = 0;
    m.ShowRewardedVideos([&] { ++calls; });
    EXPECT_TRUE(AudioRestored());
    EXPECT_FALSE(a().rewarded->showing);
    // Half a second is when the first advert's reward is due. Had the second call stored its
    // action, that reward would run it for an advert that was not shown.
    Run(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(m.rewardedAction);
}

TEST_F(NetworkAFlows, AnInterstitialShowThatDoesNotComeUpLeavesTheAudioAsItWas) {
    MyAdsManager& m = ReadyManager();
    m.ShowInterstitialAds();
    a().interstitial->Close();
    a().interstitial->CompleteLoad();
    a().interstitial->loaded = false;  // the network refuses the show
    // A pause at volume 0.4 differs from the restored state, so a restore after the refused show
    // would be caught by both checks.
    engine::AudioListener::pause = true;
    engine::AudioListener::volume = 0.4f;
    m.ShowInterstitialAds();
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.4f);
}

TEST_F(NetworkAFlows, InitialisationArrivingOnAnotherThreadTouchesNothingUntilTheMainThreadRunsIt) {
    MyAdsManager& m = StartManager();
    // Atomic because the listener below would write it from another thread if the hand-over
    // failed.
    std::atomic<bool> requestedOffMainThread{false};
    ASSERT_TRUE(a().CompleteInitOnThread());
    // The client's thread has ended; the manager has not moved yet.
    EXPECT_FALSE(m.isNetAInitialized);
    EXPECT_EQ(a().interstitialCreates + a().rewardedCreates + a().bannerCreates, 0);
    m.OnNetAInterstitialLoadedEvent.AddListener([&] {
        if (!engine::MainThread::IsMainThread()) requestedOffMainThread = true;
    });

    Frames(1);

    EXPECT_TRUE(m.isNetAInitialized);
    EXPECT_EQ(a().interstitialCreates, 1);
    EXPECT_EQ(a().rewardedCreates, 1);
    EXPECT_EQ(a().bannerCreates, 1);
    a().interstitial->CompleteLoad();
    EXPECT_FALSE(requestedOffMainThread);
}

TEST_F(NetworkAFlows, ThreeBannerFailuresBringUpTheNetworkBBannerAndNoFourthRequest) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
    // No frame runs in this loop, so each new request must follow its failure directly.
    // Initialisation makes view 1, failures one and two make views 2 and 3, and failure three
    // brings network B's banner in place of a view 4.
    for (int failure = 1; failure <= 3; ++failure) {
        SCOPED_TRACE(failure);
        EXPECT_EQ(a().bannerCreates, failure);
        a().banner->FailLoad();
        EXPECT_EQ(m.bannerRetryCount, failure);
    }
    EXPECT_EQ(a().bannerCreates, 3);
    EXPECT_EQ(b().bannerShows, std::vector<std::string>{m.BannerAdUnitId});
    EXPECT_TRUE(m.isBannerShowing);
}

TEST_F(NetworkAFlows, EachBannerRequestReplacesTheOldViewAtTheConfiguredPosition) {
    StartManager([](MyAdsManager& configured) { configured.NetABannerPosition = engine::NetAAdPosition::Bottom; });
    InitializeBoth();
    a().banner->FailLoad();
    // Two creations, with a single load on the current view, show that the retry builds a new view
    // and does not load the failed one again. The configured position has to be given to the new
    // view too.
    EXPECT_EQ(a().bannerCreates, 2);
    EXPECT_EQ(a().banner->loads, 1);
    EXPECT_EQ(a().banner->position, engine::NetAAdPosition::Bottom);
}

TEST_F(NetworkAFlows, ABannerFailureAfterASuccessCountsOnFromThePreviousFailures) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
    // Unlike the full-screen counters, bannerRetryCount survives a successful load. Views 1 and 2
    // fail, view 3 loads with the count still at 2, and view 4 fails as number three, which brings
    // up network B's banner.
    a().banner->FailLoad();
    a().banner->FailLoad();
    a().banner->CompleteLoad();
    EXPECT_TRUE(m.isNetABannerLoaded);
    EXPECT_EQ(m.bannerRetryCount, 2);

    m.RequestBannerView();
    a().banner->FailLoad();

    EXPECT_FALSE(m.isNetABannerLoaded);
    EXPECT_EQ(m.bannerRetryCount, 3);
    EXPECT_EQ(a().bannerCreates, 4);
    EXPECT_EQ(b().bannerShows.size(), 1u);
}

TEST_F(NetworkAFlows, ShowAndHideBannerUseTheNetworkABannerOnceItHasLoaded) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
    m.ShowBanner();
    EXPECT_EQ(b().bannerShows.size(), 1u);  // no network A banner yet: network B's
    m.HideBanner();
    EXPECT_EQ(b().bannerHides.size(), 1u);

    a().banner->CompleteLoad();
    m.ShowBanner();
    EXPECT_TRUE(a().banner->visible);
    m.HideBanner();
    EXPECT_FALSE(a().banner->visible);
    EXPECT_EQ(b().bannerShows.size(), 1u);
    EXPECT_EQ(b().bannerHides.size(), 1u);
}

TEST_F(NetworkAFlows, ARewardEarnedAndClosedAtOnceGivesTheRewardAfterHalfASecondAndRequestsAfterOne) {
    MyAdsManager& m = ReadyManager();
    int rewards = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++rewards; });
    m.ShowRewardedVideos();
    // Taken after the show, so that the reload is the one load added to it. Both reports arrive in
    // the same frame and both delays run from there.
    const int loads = a().rewarded->loads;
    a().rewarded->EarnReward();
    a().rewarded->Close();

    Run(0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(a().rewarded->loads, loads);
    Run(0.5);
    EXPECT_EQ(a().rewarded->loads, loads + 1);
    EXPECT_EQ(a().rewardedCreates, 1);  // the same object, loaded again
}

TEST_F(NetworkAFlows, RequestsBeforeInitialisationDoNothing) {
    MyAdsManager& m = StartManager();
    m.RequestBannerView();
    m.RequestRewardedAd();
    m.InitializeRewardedAd();
    m.ShowInterstitialAds();
    EXPECT_EQ(a().bannerCreates + a().interstitialCreates + a().rewardedCreates, 0);
    EXPECT_TRUE(a().requests.empty());
}

// ---------------------------------------------------------------- app-open advert

TEST_F(NetworkAFlows, AppOpenLoadDoesNotWaitForInitialisationAndLogsAFailedLoad) {
    MyAdsManager& m = StartManager([](MyAdsManager& configured) { configured.NetAAppOpenId = "app-open"; });
    m.LoadAppOpenAd();
    EXPECT_EQ(a().appOpenLoads, 1);
    EXPECT_EQ(a().lastAppOpenUnit, "app-open");
    a().FailAppOpenLoad("no inventory");
    EXPECT_TRUE(Logged("Failed to load the ad. (reason: no inventory)", engine::LogLevel::Info));
    EXPECT_FALSE(m.appOpenAd);

    m.LoadAppOpenAd();
    a().CompleteAppOpenLoad();
    EXPECT_TRUE(m.appOpenAd);
}

// A completed load does not set isAppOpenAdAvailable, so the show writes its opening line and
// returns. The log check tells this from a call that did nothing at all.
TEST_F(NetworkAFlows, AppOpenShowStopsAfterItsFirstLineSinceNothingMarksAnAdvertAvailable) {
    MyAdsManager& m = StartManager();
    m.LoadAppOpenAd();
    auto* advert = a().CompleteAppOpenLoad();
    m.ShowAppOpenAdIfAvailable();
    EXPECT_TRUE(Logged("<color=#ffc62b><b>Show app open enter. </b></color>", engine::LogLevel::Info));
    EXPECT_FALSE(Logged("App Open Showed", engine::LogLevel::Info));
    EXPECT_EQ(advert->shows, 0);
}

TEST_F(NetworkAFlows, AppOpenReportsWriteTheirLinesAndADismissalLoadsAgain) {
    MyAdsManager& m = StartManager();
    auto* advert = ShowAppOpen(m);
    ASSERT_EQ(advert->shows, 1);
    EXPECT_TRUE(Logged("<color=#ffc62b><b>App Open Showed. </b></color>", engine::LogLevel::Info));

    advert->Present();
    EXPECT_TRUE(m.isShowingAppOpenAd);
    advert->RecordImpression();
    // The value does not fit in 32 bits, so a narrowing between the report and the log line would
    // change its digits.
    advert->Pay("EUR", 1234567890123);
    m.ShowAppOpenAdIfAvailable();  // already showing: stops at the guard
    EXPECT_EQ(advert->shows, 1);
    advert->Dismiss();

    for (const char* line : {"Displayed app open ad", "Recorded ad impression",
                             "Received paid event. (currency: EUR, value: 1234567890123", "Closed app open ad"})
        EXPECT_TRUE(Logged(line, engine::LogLevel::Info)) << line;
    EXPECT_FALSE(m.isShowingAppOpenAd);
    // The dismissed advert is dropped at once, and its successor has been asked for but not
    // delivered, so appOpenAd is empty although appOpenLoads is 2.
    EXPECT_FALSE(m.appOpenAd);
    EXPECT_EQ(a().appOpenLoads, 2);
    EXPECT_TRUE(AudioRestored());
}

TEST_F(NetworkAFlows, AppOpenFailureToPresentIsLoggedAndLoadsAgain) {
    MyAdsManager& m = StartManager();
    auto* advert = ShowAppOpen(m);
    advert->FailToPresent("busy");
    EXPECT_TRUE(Logged("Failed to present the ad (reason: busy)", engine::LogLevel::Info));
    EXPECT_FALSE(m.appOpenAd);
    EXPECT_EQ(a().appOpenLoads, 2);
}

}  // namespace
