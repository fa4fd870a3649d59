/*
 * Checks which of the two networks serves a show, when each one loads again, and how start-up
 * prepares the requests. The parameterised tests load one, both or neither network's advert and
 * count shows and requests around a single call. The reload tests end an advert with a scripted
 * report and compare load counts before and after, moving time on where a delay applies. The
 * start-up tests set fields before the manager's first frame, because ids and keys have to be
 * settled when the networks initialise. Where start-up has already made requests, counts are
 * compared as differences.
 */
#include <string>

#include "ad_manager_fixture.h"

namespace {

struct RouteCase {
    bool aLoaded;
    bool bReady;
    bool expectA;
    bool expectB;
};

class RewardedRouting : public AdManagerTest, public ::testing::WithParamInterface<RouteCase> {};
class InterstitialRouting : public AdManagerTest, public ::testing::WithParamInterface<RouteCase> {};

// With both loaded network A wins and network B is left alone; with neither, nothing shows but
// network A is still asked for an advert.
const RouteCase kRoutes[] = {
    {true, true, true, false},
    {true, false, true, false},
    {false, true, false, true},
    {false, false, false, false},
};

// Network A's advert of the format loaded, network B's ready, as the case says.
void prepare(testsupport::ScriptedNetworkA& a, testsupport::ScriptedNetworkB& b, Format format, const RouteCase& c) {
    if (c.aLoaded) {
        if (format == Format::Rewarded) a.rewarded->CompleteLoad();
        else a.interstitial->CompleteLoad();
    }
    if (c.bReady) b.CompleteLoad(format);
}

TEST_P(RewardedRouting, ShowsNetworkAFirstAndFallsBackToNetworkBWithAFreshNetworkARequest) {
    const RouteCase c = GetParam();
    MyAdsManager& m = StartManager();
    InitializeBoth();
    prepare(a(), b(), Format::Rewarded, c);
    EXPECT_EQ(m.IsRewardedAvailable(), c.aLoaded || c.bReady);
    const int loadsBefore = a().rewarded->loads;

    m.ShowRewardedVideos();

    EXPECT_EQ(a().rewarded->shows, c.expectA ? 1 : 0);
    EXPECT_EQ(BShows(Format::Rewarded), c.expectB ? 1 : 0);
    // Every show that does not go to network A asks network A for a fresh advert.
    EXPECT_EQ(a().rewarded->loads - loadsBefore, c.expectA ? 0 : 1);
    // With neither loaded the audio has to keep playing, as no closing report would follow to
    // restore it.
    EXPECT_EQ(AudioPaused(), c.expectA || c.expectB);
}

TEST_P(InterstitialRouting, ShowsNetworkAFirstAndFallsBackToNetworkBWithAFreshNetworkARequest) {
    const RouteCase c = GetParam();
    MyAdsManager& m = StartManager();
    InitializeBoth();
    prepare(a(), b(), Format::Interstitial, c);
    EXPECT_EQ(m.IsInterstitialAvailable(), c.aLoaded || c.bReady);
    // Kept because a fallback replaces the object behind a().interstitial. It is read only when
    // network A shows, the case in which no replacement is made.
    auto* firstInterstitial = a().interstitial;
    const int createsBefore = a().interstitialCreates;

    m.ShowInterstitialAds();

    if (c.expectA) {
        EXPECT_EQ(firstInterstitial->shows, 1);
    }
    EXPECT_EQ(BShows(Format::Interstitial), c.expectB ? 1 : 0);
    // A fresh network A request replaces the interstitial object and clears the flag.
    EXPECT_EQ(a().interstitialCreates - createsBefore, c.expectA ? 0 : 1);
    if (!c.expectA) {
        EXPECT_FALSE(m.isNetAInterstitialAvailable);
    }
    EXPECT_EQ(AudioPaused(), c.expectA || c.expectB);
}

INSTANTIATE_TEST_SUITE_P(EveryCombination, RewardedRouting, ::testing::ValuesIn(kRoutes));
INSTANTIATE_TEST_SUITE_P(EveryCombination, InterstitialRouting, ::testing::ValuesIn(kRoutes));

TEST_F(AdManagerTest, ActionFormServedByNetworkACallsTheActionInsteadOfRaisingTheEvent) {
    MyAdsManager& m = ReadyManager();
    int actions = 0;
    int events = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++events; });

    m.ShowRewardedVideos([&] { ++actions; });
    a().rewarded->EarnReward();
    a().rewarded->Close();
    Run(0.5);

    EXPECT_EQ(actions, 1);
    EXPECT_EQ(events, 0);
    // One reward uses the action up; left in place it would take the next reward from the event's
    // subscribers.
    EXPECT_FALSE(m.rewardedAction);
}

TEST_F(AdManagerTest, ActionFormServedByNetworkBRaisesTheEventAndNeverStoresTheAction) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
    b().CompleteLoad(Format::Rewarded);
    int actions = 0;
    int events = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++events; });

    m.ShowRewardedVideos([&] { ++actions; });
    // Checked before the reward, so an empty action here means it was never stored, not that it
    // was used up.
    EXPECT_FALSE(m.rewardedAction);
    b().EarnReward(Format::Rewarded);
    Run(0.5);

    EXPECT_EQ(actions, 0);
    EXPECT_EQ(events, 1);
}

// ---------------------------------------------------------------- reloads after each show

TEST_F(AdManagerTest, NetworkAInterstitialCloseClearsTheFlagRequestsAtOnceAndRestoresAudio) {
    MyAdsManager& m = ReadyManager();
    m.ShowInterstitialAds();
    const int creates = a().interstitialCreates;
    // A volume other than full shows that the close sets it to 1 and does not bring back an
    // earlier level.
    engine::AudioListener::volume = 0.3f;

    a().interstitial->Close();

    EXPECT_FALSE(m.isNetAInterstitialAvailable);
    EXPECT_EQ(a().interstitialCreates, creates + 1);
    // After the close a().interstitial is the new object, whose load is still unanswered.
    EXPECT_TRUE(a().interstitial->loadPending);
    EXPECT_TRUE(AudioRestored());
}

TEST_F(AdManagerTest, NetworkARewardedReloadsOneSecondAfterItsCloseAndStaysAvailableUntilThen) {
    MyAdsManager& m = ReadyManager();
    m.ShowRewardedVideos();
    const int loads = a().rewarded->loads;

    a().rewarded->Close();
    EXPECT_TRUE(m.isNetARewardedAvailable);
    // 59 of the 60 frames in the second; the next one starts the reload, and only then does the
    // flag go down.
    Run(1.0 - 1.0 / 60);
    EXPECT_EQ(a().rewarded->loads, loads);
    Frames(1);
    EXPECT_EQ(a().rewarded->loads, loads + 1);
    EXPECT_FALSE(m.isNetARewardedAvailable);
}

TEST_F(AdManagerTest, NetworkBInterstitialReloadsAtOnceAfterDismissalAndAfterADisplayFailure) {
    for (bool dismissed : {true, false}) {
        SCOPED_TRACE(dismissed ? "dismissed" : "display failed");
        MyAdsManager& m = StartManager();
        InitializeBoth();
        b().CompleteLoad(Format::Interstitial);
        m.ShowInterstitialAds();
        // Taken after the show, so the difference holds only what the ending report causes.
        const int loads = b().LoadCount(Format::Interstitial);

        if (dismissed) b().Dismiss(Format::Interstitial);
        else b().FailDisplay(Format::Interstitial);

        EXPECT_EQ(b().LoadCount(Format::Interstitial), loads + 1);
        EXPECT_TRUE(AudioRestored());
        testsupport::ResetEngine();
    }
}

TEST_F(AdManagerTest, NetworkBRewardedReloadsOneSecondAfterDismissalButAtOnceAfterADisplayFailure) {
    MyAdsManager& m = StartManager();
    InitializeBoth();
    b().CompleteLoad(Format::Rewarded);
    m.ShowRewardedVideos();
    int loads = b().LoadCount(Format::Rewarded);

    b().Dismiss(Format::Rewarded);
    // The dismissal by itself requests nothing; the load comes when the second has passed.
    EXPECT_EQ(b().LoadCount(Format::Rewarded), loads);
    Run(1.0);
    EXPECT_EQ(b().LoadCount(Format::Rewarded), loads + 1);

    // Answers the delayed request, so that the second show has an advert that can fail to display.
    b().CompleteLoad(Format::Rewarded);
    m.ShowRewardedVideos();
    loads = b().LoadCount(Format::Rewarded);
    b().FailDisplay(Format::Rewarded);
    EXPECT_EQ(b().LoadCount(Format::Rewarded), loads + 1);
}

// ---------------------------------------------------------------- start-up

TEST_F(AdManagerTest, StartUpHandsNetworkBItsKeyAndUserAndSwitchesNetworkAsPauseOption) {
    // The key has to be in place before the first frame, in which network B is initialised.
    StartManager([](MyAdsManager& m) { m.NetBSdkKey = "k3y"; });
    EXPECT_EQ(b().initializeCalls, 1);
    EXPECT_EQ(b().sdkKey, "k3y");
    EXPECT_EQ(b().userId, "USER_ID");
    EXPECT_EQ(a().initializeCalls, 1);
    EXPECT_TRUE(a().pauseOnBackground);
}

TEST_F(AdManagerTest, NothingIsRequestedBeforeEitherNetworkReportsItsInitialisation) {
    MyAdsManager& m = StartManager();
    // Neither call finds an advert to show, which after initialisation would make network A
    // request one; before it the request must be held back.
    m.ShowInterstitialAds();
    m.ShowRewardedVideos();
    EXPECT_EQ(a().bannerCreates + a().interstitialCreates + a().rewardedCreates, 0);
    EXPECT_TRUE(b().loads.empty());
    EXPECT_FALSE(m.IsRewardedAvailable());
    EXPECT_FALSE(m.IsInterstitialAvailable());
}

TEST_F(AdManagerTest, TestAdsUseNetworkATestUnitsAndNetworkBPlaceholdersAndKeepTheAppOpenUnit) {
    MyAdsManager& m = StartManager([](MyAdsManager& configured) {
        configured.adsType = MyAdsManager::AdsType::TestAds;
        configured.NetABannerId = "live-banner";
        configured.NetAAppOpenId = "my-app-open";
        configured.RewardedAdUnitId = "live-rewarded";
        configured.MRecAdUnitId = "live-mrec";
    });
    // The test units overwrite the ids in the manager's own fields, including those configured
    // above. The app-open id is left as configured.
    EXPECT_EQ(m.NetABannerId, engine::NetATestUnits::Banner);
    EXPECT_EQ(m.NetAInterstitialID, engine::NetATestUnits::Interstitial);
    EXPECT_EQ(m.NetARVId, engine::NetATestUnits::Rewarded);
    EXPECT_EQ(m.NetAAppOpenId, "my-app-open");
    EXPECT_EQ(m.RewardedAdUnitId, MyAdsManager::kRewardedPlaceholder);
    EXPECT_EQ(m.MRecAdUnitId, MyAdsManager::kMRecPlaceholder);
    InitializeBoth();
    EXPECT_EQ(a().rewarded->adUnitId, engine::NetATestUnits::Rewarded);
    EXPECT_EQ(b().LastUnit(Format::Rewarded), MyAdsManager::kRewardedPlaceholder);
}

TEST_F(AdManagerTest, LiveAdsKeepTheConfiguredUnits) {
    MyAdsManager& m = StartManager([](MyAdsManager& configured) {
        configured.adsType = MyAdsManager::AdsType::LiveAds;
        configured.NetARVId = "live-rv";
        configured.RewardedAdUnitId = "live-rewarded";
    });
    InitializeBoth();
    EXPECT_EQ(m.NetARVId, "live-rv");
    EXPECT_EQ(a().rewarded->adUnitId, "live-rv");
    EXPECT_EQ(b().LastUnit(Format::Rewarded), "live-rewarded");
}

TEST_F(AdManagerTest, EveryTestRequestCarriesTheSampleKeywordAndLiveRequestsNone) {
    for (auto type : {MyAdsManager::AdsType::TestAds, MyAdsManager::AdsType::LiveAds}) {
        StartManager(type);
        InitializeBoth();
        a().interstitial->Close();  // one more request
        // Guards the loop below, which would pass on an empty list; the close adds one request to
        // those of start-up.
        ASSERT_GE(a().requests.size(), 4u);
        for (const auto& request : a().requests) {
            if (type == MyAdsManager::AdsType::TestAds)
                EXPECT_EQ(request.keywords, std::vector<std::string>{MyAdsManager::kTestRequestKeyword});
            else
                EXPECT_TRUE(request.keywords.empty());
        }
        testsupport::ResetEngine();
    }
}

TEST_F(AdManagerTest, WithoutTheHandlersAttachedNetworkAAdvertsNeverCountAsLoaded) {
    // With false the networks still load, but nothing passes network A's reports on to the
    // manager, so its adverts stay unavailable.
    MyAdsManager& m = StartManager([](MyAdsManager&) {}, false);
    InitializeBoth();
    a().rewarded->CompleteLoad();
    a().interstitial->CompleteLoad();
    EXPECT_FALSE(m.IsRewardedAvailable());
    EXPECT_FALSE(m.IsInterstitialAvailable());
}

TEST_F(AdManagerTest, WithNothingInstalledTheManagerStartsAndNothingEverFills) {
    // From here a() and b() must not be called, as both go through services.
    services.reset();
    auto& m = Object("MyAdsManager").AddComponent<MyAdsManager>();
    ads::AttachNetworkAHandlers(m);
    Run(3.0);
    // Network A counts as initialised even with no client behind it, but no advert arrives.
    EXPECT_TRUE(m.isNetAInitialized);
    EXPECT_FALSE(m.IsRewardedAvailable());
    EXPECT_FALSE(m.IsInterstitialAvailable());
    m.ShowRewardedVideos();
    m.ShowInterstitialAds();
    EXPECT_TRUE(AudioRestored());
}

}  // namespace
