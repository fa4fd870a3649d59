// In-scene adverts and exits: the paced interstitials, the unpaced ones, the loading bar and
// the store links.
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/files/log.h"
#include "platform/engine/time.h"
#include "studio/look_scene_fixture.h"
#include "support/scripted_ad_clients.h"

namespace {

using looktest::LookSceneTest;

constexpr int kDress = 0;

// Each test chooses its own setup: WithAdManager comes before LoadLook, so the scripted clients
// are in place when the scene starts, and a test that leaves it out runs with no services at all.
class InSceneAdverts : public LookSceneTest<IndianLehngaLook> {
protected:
    void WithAdManager() {
        services = std::make_unique<testsupport::ScriptedAdServices>(true);
        testsupport::AddScriptedAdManager();
    }
    // The scene goes first and the scripted services after it, so the services outlive the objects
    // that were loaded while they existed.
    void TearDown() override {
        LookSceneTest::TearDown();
        services.reset();
    }
    // Reads zero when there are no services, no client or no interstitial yet, so tests can
    // compare counts without checking for null.
    int InterstitialShows() const {
        auto* a = services ? services->networkA() : nullptr;
        return a && a->interstitial ? a->interstitial->shows : 0;
    }
    void Pick() { ASSERT_TRUE(Item(kDress, 1).itemBtn->Click()); }

    std::unique_ptr<testsupport::ScriptedAdServices> services;
};

// The flag allows an advert after 45 seconds, and the pick that uses it starts the next wait. With
// a pick every 30 frames, half a second, the two offers fall near 45 and 90 seconds, and a third
// could not come before 135.
TEST_F(InSceneAdverts, PickingForAHundredSecondsOffersExactlyTwoAfterTheirNotices) {
    WithAdManager();
    LoadLook();
    const double start = engine::Time::time;
    std::vector<double> picks, shows, notices;
    bool noticeWasShown = false;
    int seen = 0;
    for (int frame = 0; engine::Time::time - start < 100.0; ++frame) {
        if (frame % 30 == 0) {
            // Only a pick that turns the flag from true to false has used up an offer; the others
            // leave it as it was and are not recorded.
            const bool before = look().battle.canShowInterstitial;
            Pick();
            if (before && !look().battle.canShowInterstitial) picks.push_back(engine::Time::time - start);
        }
        // The panel stays open over many frames, so only its change from hidden to shown is
        // counted as a notice.
        const bool notice = ui().AdPenl->activeSelf();
        if (notice && !noticeWasShown) notices.push_back(engine::Time::time - start);
        noticeWasShown = notice;
        if (InterstitialShows() > seen) {
            seen = InterstitialShows();
            shows.push_back(engine::Time::time - start);
            // The notice must already be closed in the frame where the advert is first seen.
            EXPECT_FALSE(ui().AdPenl->activeSelf());
        }
        Frames(1);
    }
    ASSERT_EQ(picks.size(), 2u);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_GE(picks[0], 45.0 - 1e-6);
    EXPECT_LT(picks[0], 45.6);
    EXPECT_GE(picks[1] - picks[0], 45.0 - 1e-6);
    EXPECT_LT(picks[1] - picks[0], 45.6);
    ASSERT_EQ(notices.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(notices[k], picks[k], 1e-6);
        // The notice opens with the pick, and the advert follows two seconds later.
        EXPECT_NEAR(shows[k] - picks[k], 2.0, 1e-6);
    }
    EXPECT_TRUE(Logged("ffff", engine::LogLevel::Info));
}

TEST_F(InSceneAdverts, WithoutAnAdManagerNoneIsOfferedAndNothingIsLogged) {
    LoadLook();
    look().SelectedCatagory(kDress);
    for (int second = 0; second < 100; ++second) {
        Pick();
        Run(1.0);
    }
    EXPECT_FALSE(Logged("ffff", engine::LogLevel::Info));
    EXPECT_FALSE(ui().AdPenl->activeSelf());
    // The wait still ends at 45 seconds, but with no manager the picks after it leave the flag
    // set.
    EXPECT_TRUE(look().battle.canShowInterstitial);
    look().ShowInterStitial();
    look().Submit();
    EXPECT_FALSE(Logged("failed"));
}

TEST_F(InSceneAdverts, WithoutTheNoticeTheAdvertComesWithThePick) {
    WithAdManager();
    edit = [](IndianLehngaLook& look) { look.uIElements.AdPenl = nullptr; };
    LoadLook();
    // Setting the flag by hand saves the 45-second wait. With the panel taken out there is no
    // notice to sit through, so the count is read straight after the click, with no frame run.
    look().battle.canShowInterstitial = true;
    Pick();
    EXPECT_EQ(InterstitialShows(), 1);
}

TEST_F(InSceneAdverts, ALockedPickAsksNoAdvert) {
    WithAdManager();
    // Locks index 1, the very item that Pick clicks.
    editItem = [](int, int i, ItemInfo& info) { info.isLocked = i == 1; };
    LoadLook();
    look().battle.canShowInterstitial = true;
    // Drops what loading logged, so the check below speaks for the pick alone.
    engine::Log::Clear();
    Pick();
    EXPECT_FALSE(Logged("ffff", engine::LogLevel::Info));
    EXPECT_TRUE(look().battle.canShowInterstitial);
}

TEST_F(InSceneAdverts, SubmitShowsOneAtOnceAndLeavesThePacingAlone) {
    WithAdManager();
    edit = [](IndianLehngaLook& look) { look.uIElements.AdPenl = nullptr; };
    LoadLook();
    Run(45.0);
    Pick();
    ASSERT_EQ(InterstitialShows(), 1);
    look().Submit();
    EXPECT_EQ(InterstitialShows(), 2);
    // The pick has cleared the flag and Submit must not set it again. The flag still comes back 45
    // seconds later, so Submit does not stop the wait either.
    EXPECT_FALSE(look().battle.canShowInterstitial);
    Run(45.0);
    EXPECT_TRUE(look().battle.canShowInterstitial);
}

TEST_F(InSceneAdverts, AdvertsRemovedStopThePacedAdvert) {
    WithAdManager();
    SaveData::Instance().RemoveAds = true;
    edit = [](IndianLehngaLook& look) { look.uIElements.AdPenl = nullptr; };
    LoadLook();
    look().battle.canShowInterstitial = true;
    Pick();
    EXPECT_EQ(InterstitialShows(), 0);
    // The pick uses up its turn even though nothing is shown.
    EXPECT_FALSE(look().battle.canShowInterstitial);
}

TEST_F(InSceneAdverts, AdvertsRemovedStopTheSubmitAndTheWayOutAdvertsToo) {
    WithAdManager();
    SaveData::Instance().RemoveAds = true;
    LoadLook();
    Pick();
    look().Submit();
    look().Play("MainMenu");
    EXPECT_EQ(InterstitialShows(), 0);
    // Without the advert the way out still goes on to the loading panel.
    EXPECT_TRUE(look().LoadingPanel->activeSelf());
}

TEST_F(InSceneAdverts, PlayFillsTheBarsForSixSecondsThenLoadsTheScene) {
    WithAdManager();
    LoadLook();
    look().Play("MainMenu");
    EXPECT_EQ(InterstitialShows(), 1);
    EXPECT_TRUE(look().LoadingPanel->activeSelf());
    // The bar starts from empty and takes its first step at once.
    EXPECT_NEAR(look().fillBar->fillAmount(), 0.0f, 0.01f);
    Run(3.0);
    EXPECT_NEAR(look().fillBar->fillAmount(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(look().charfillbar->fillAmount(), look().fillBar->fillAmount());
    int frames = 0;
    // The limit of 600 frames, ten seconds, makes a scene that never loads fail the check below
    // instead of hanging the test.
    while (engine::SceneManager::GetActiveScene().name() != "MainMenu" && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    // Adds the three seconds already run to the frames counted at sixty a second; the tolerance of
    // 0.05 allows about three frames.
    EXPECT_NEAR(3.0 + frames / 60.0, 6.0, 0.05);
}

TEST_F(InSceneAdverts, TheStoreLinksOpenTheSharedAddresses) {
    OutboundLinks links;
    links.rateUs = "store://rate";
    links.moreGames = "store://more";
    // Slots count from 0 and the addresses from 1, so CP1 must open slot 0 and CP7 slot 6. A link
    // wired to its neighbour would show up as a wrong address in the ordered list.
    for (int i = 0; i < OutboundLinks::kCrossPromotionSlots; ++i)
        links.crossPromotion[static_cast<std::size_t>(i)] = "store://cp" + std::to_string(i + 1);
    OutboundLinks::Shared() = links;
    LoadLook();
    auto& l = look();
    l.RateUs();
    l.MoreGames();
    l.CP1();
    l.CP2();
    l.CP3();
    l.CP4();
    l.CP5();
    l.CP6();
    l.CP7();
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"store://rate", "store://more", "store://cp1", "store://cp2", "store://cp3",
                                        "store://cp4", "store://cp5", "store://cp6", "store://cp7"}));
}

TEST_F(InSceneAdverts, TheAdvertDelayFlipsTheFlag) {
    LoadLook();
    EXPECT_FALSE(look().battle.canShowInterstitial);
    Run(45.0);
    EXPECT_TRUE(look().battle.canShowInterstitial);
    // The flag is true here, so a delay that simply set it would leave it true; the check needs it
    // to turn false.
    look().StartRoutine(look().battle.AdDelay(1.0f));
    Run(1.0);
    EXPECT_FALSE(look().battle.canShowInterstitial);
}

}  // namespace
