#include <atomic>

#include "ad_manager_fixture.h"
#include "platform/main_thread.h"

namespace {

class NetworkAFlows : public AdManagerTest {
protected:
    // A loaded app-open advert, marked available and shown.
    testsupport::ScriptedNetAAppOpen* ShowAppOpen(MyAdsManager& m) {
        m.LoadAppOpenAd();
        auto* advert = a().CompleteAppOpenLoad();
        m.isAppOpenAdAvailable = true;
        m.ShowAppOpenAdIfAvailable();
        return advert;
    }
};

TEST_F(NetworkAFlows, InitialisationArrivingOnAnotherThreadTouchesNothingUntilTheMainThreadRunsIt) {
    MyAdsManager& m = StartManager();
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
    EXPECT_EQ(a().bannerCreates, 2);
    EXPECT_EQ(a().banner->loads, 1);
    EXPECT_EQ(a().banner->position, engine::NetAAdPosition::Bottom);
}

TEST_F(NetworkAFlows, ABannerFailureAfterASuccessCountsOnFromThePreviousFailures) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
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
    advert->Pay("EUR", 1234567890123);
    m.ShowAppOpenAdIfAvailable();  // already showing: stops at the guard
    EXPECT_EQ(advert->shows, 1);
    advert->Dismiss();

    for (const char* line : {"Displayed app open ad", "Recorded ad impression",
                             "Received paid event. (currency: EUR, value: 1234567890123", "Closed app open ad"})
        EXPECT_TRUE(Logged(line, engine::LogLevel::Info)) << line;
    EXPECT_FALSE(m.isShowingAppOpenAd);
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
