/*
 * Checks the scripted services that fill every load at once, together with the helpers that end an
 * advert on screen. A manager built on them must have adverts of both networks ready straight
 * after its set-up. PayOutRewardedAdvert and CloseInterstitialAdvert return false when nothing has
 * been shown, and otherwise carry the advert's end through to the manager's events, flags and
 * audio.
 */
#include "platform/audio/audio.h"
#include "support/engine_fixture.h"
#include "support/scripted_ad_clients.h"

namespace {

class ScriptedServicesTest : public testsupport::EngineTest {};

TEST_F(ScriptedServicesTest, AManagerOfFillAtOnceServicesHasEveryAdvertReadyAfterOneFrame) {
    testsupport::ScriptedAdServices services(true);
    MyAdsManager& m = testsupport::AddScriptedAdManager();
    EXPECT_EQ(MyAdsManager::Instance(), &m);
    EXPECT_TRUE(m.isNetARewardedAvailable);
    EXPECT_TRUE(m.isNetAInterstitialAvailable);
    EXPECT_TRUE(m.IsNetBRewardedReady());
}

TEST_F(ScriptedServicesTest, PayOutRewardedAdvertDeliversTheRewardOfEitherNetwork) {
    testsupport::ScriptedAdServices services(true);
    MyAdsManager& m = testsupport::AddScriptedAdManager();
    int rewards = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++rewards; });
    EXPECT_FALSE(testsupport::PayOutRewardedAdvert(services));

    m.ShowRewardedVideos();
    EXPECT_TRUE(testsupport::PayOutRewardedAdvert(services));
    // Read without running any frames here: the delayed reward has to be delivered by the time the
    // helper returns.
    EXPECT_EQ(rewards, 1);

    m.isNetARewardedAvailable = false;  // network B serves the next one
    m.ShowRewardedVideos();
    EXPECT_TRUE(testsupport::PayOutRewardedAdvert(services));
    EXPECT_EQ(rewards, 2);
    EXPECT_TRUE(engine::AudioListener::volume == 1.0f && !engine::AudioListener::pause);
}

TEST_F(ScriptedServicesTest, CloseInterstitialAdvertEndsTheInterstitialOnScreen) {
    testsupport::ScriptedAdServices services(true);
    MyAdsManager& m = testsupport::AddScriptedAdManager();
    EXPECT_FALSE(testsupport::CloseInterstitialAdvert(services));
    m.ShowInterstitialAds();
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_TRUE(testsupport::CloseInterstitialAdvert(services));
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_TRUE(m.isNetAInterstitialAvailable);  // reloaded at once
}

}  // namespace
