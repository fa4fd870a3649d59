/*
 * Tests what passes between a full-screen advert and the game: the reward's delay, who receives
 * it, and the audio pause around the show. A reward test brings the manager up with adverts
 * loaded, asks for a show, sends the network's reports by hand and lets frames pass until the
 * reward falls due. The audio tests check that a show silences the sound and that the ending
 * reports bring it back. Tests that loop over several cases reset the engine after each one, so
 * that the next starts with a new manager.
 */
#include <string>
#include <vector>

#include "ad_manager_fixture.h"
#include "platform/engine/time.h"

namespace {

class RewardTest : public AdManagerTest {
protected:
    // A network A rewarded advert shown and paid out; the delay not yet run.
    void EarnOnNetworkA(MyAdsManager& m) {
        m.ShowRewardedVideos();
        a().rewarded->EarnReward();
        a().rewarded->Close();
    }
};

TEST_F(RewardTest, TwoSubscribersAreCalledInSubscriptionOrderOncePerReward) {
    MyAdsManager& m = ReadyManager();
    std::vector<std::string> calls;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { calls.push_back("first"); });
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { calls.push_back("second"); });

    EarnOnNetworkA(m);
    // Two seconds cover both the half-second reward delay and the reload one second after the
    // close, so the next CompleteLoad answers a new request.
    Run(2.0);
    a().rewarded->CompleteLoad();
    EarnOnNetworkA(m);
    Run(2.0);

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(RewardTest, ARemovedSubscriberIsNotCalledAndRemovingOneThatIsNotThereChangesNothing) {
    MyAdsManager& m = ReadyManager();
    int kept = 0;
    int removed = 0;
    const auto id = m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++removed; });
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++kept; });
    m.onRewardedVideoAdCompletedEvent.RemoveListener(id);
    // The id is already gone here; the second removal must leave the other subscriber in place.
    m.onRewardedVideoAdCompletedEvent.RemoveListener(id);

    EarnOnNetworkA(m);
    Run(0.5);

    EXPECT_EQ(removed, 0);
    EXPECT_EQ(kept, 1);
}

TEST_F(RewardTest, ARewardWhileNobodyListensIsLost) {
    MyAdsManager& m = ReadyManager();
    EarnOnNetworkA(m);
    Run(0.5);
    int late = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++late; });
    Run(2.0);
    EXPECT_EQ(late, 0);
}

TEST_F(RewardTest, TheRewardComesHalfASecondOfScaledTimeLaterAndWaitsWhileTimeStands) {
    MyAdsManager& m = ReadyManager();
    int rewards = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++rewards; });
    EarnOnNetworkA(m);

    engine::Time::timeScale = 0.0f;
    Run(10.0);
    EXPECT_EQ(rewards, 0);
    engine::Time::timeScale = 1.0f;
    // At sixty frames a second this is 29 frames, one short of the half second; the thirtieth
    // frame then delivers the reward.
    Run(0.5 - 1.0 / 60);
    EXPECT_EQ(rewards, 0);
    Frames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardTest, ASubscriberThatFailsDoesNotCostTheNextOneItsReward) {
    MyAdsManager& m = ReadyManager();
    int second = 0;
    m.onRewardedVideoAdCompletedEvent.AddListener([] { throw engine::MissingReference("missing reference to Text"); });
    m.onRewardedVideoAdCompletedEvent.AddListener([&] { ++second; });
    EarnOnNetworkA(m);
    Run(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Logged("missing reference to Text"));
}

TEST_F(RewardTest, AnActionThatAsksForTheNextAdvertKeepsTheActionItStores) {
    MyAdsManager& m = ReadyManager();
    int rounds = 0;
    // The action asks for another advert while the manager is still running it. If the manager
    // emptied its stored action after the call instead of before, the new one would be lost and
    // the count would stay at 1.
    std::function<void()> again = [&] {
        ++rounds;
        a().rewarded->CompleteLoad();
        m.ShowRewardedVideos([&] { rounds += 10; });
    };
    m.ShowRewardedVideos(again);
    a().rewarded->EarnReward();
    Run(0.5);
    ASSERT_EQ(rounds, 1);
    a().rewarded->EarnReward();
    Run(0.5);
    // 1 from the first action plus 10 from the second; 2 would mean the first had run again.
    EXPECT_EQ(rounds, 11);
}

// ---------------------------------------------------------------- audio around full-screen adverts

TEST_F(RewardTest, AudioIsPausedAtVolumeZeroBeforeEachFullScreenShow) {
    struct Show {
        const char* name;
        bool networkA;
        bool rewarded;
    };
    for (const Show show : {Show{"A interstitial", true, false}, Show{"A rewarded", true, true},
                            Show{"B interstitial", false, false}, Show{"B rewarded", false, true}}) {
        SCOPED_TRACE(show.name);
        MyAdsManager& m = StartManager();
        InitializeBoth();
        // Only one network is filled, so the show has to go to the one under test.
        if (show.networkA) {
            a().interstitial->CompleteLoad();
            a().rewarded->CompleteLoad();
        } else {
            b().CompleteLoad(Format::Interstitial);
            b().CompleteLoad(Format::Rewarded);
        }
        // Neither full nor zero, so the silence afterwards must come from the show.
        engine::AudioListener::volume = 0.6f;
        if (show.rewarded) m.ShowRewardedVideos();
        else m.ShowInterstitialAds();
        EXPECT_TRUE(AudioPaused());
        testsupport::ResetEngine();
    }
}

TEST_F(RewardTest, EachReportThatEndsAFullScreenAdvertRestoresFullVolume) {
    struct Report {
        const char* name;
        std::function<void(testsupport::ScriptedAdServices&)> send;
    };
    const std::vector<Report> reports = {
        {"A interstitial closed", [](testsupport::ScriptedAdServices& t) { t.networkA()->interstitial->Close(); }},
        {"A rewarded closed", [](testsupport::ScriptedAdServices& t) { t.networkA()->rewarded->Close(); }},
        {"B interstitial dismissed", [](testsupport::ScriptedAdServices& t) { t.networkB()->Dismiss(Format::Interstitial); }},
        {"B interstitial failed to display", [](testsupport::ScriptedAdServices& t) { t.networkB()->FailDisplay(Format::Interstitial); }},
        {"B rewarded dismissed", [](testsupport::ScriptedAdServices& t) { t.networkB()->Dismiss(Format::Rewarded); }},
        {"B rewarded failed to display", [](testsupport::ScriptedAdServices& t) { t.networkB()->FailDisplay(Format::Rewarded); }},
        {"B rewarded paid out", [](testsupport::ScriptedAdServices& t) { t.networkB()->EarnReward(Format::Rewarded); }},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.name);
        ReadyManager();
        // No advert is shown here: the audio is silenced by hand, so the report alone has to
        // restore it.
        engine::AudioListener::pause = true;
        engine::AudioListener::volume = 0.0f;
        report.send(*services);
        EXPECT_TRUE(AudioRestored());
        testsupport::ResetEngine();
    }
}

TEST_F(RewardTest, NetworkARewardEarnedLeavesTheAudioPausedUntilTheClose) {
    MyAdsManager& m = ReadyManager();
    m.ShowRewardedVideos();
    a().rewarded->EarnReward();
    Run(0.5);
    // The reward delay has run out by now, but the advert is still open. Network B differs: its
    // payout report restores the audio itself.
    EXPECT_TRUE(AudioPaused());
    a().rewarded->Close();
    EXPECT_TRUE(AudioRestored());
}

}  // namespace
