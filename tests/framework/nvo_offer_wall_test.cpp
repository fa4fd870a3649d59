/*
 * Checks a wall of rewarded offers: it hides them on start, shows them on request, records which
 * one was pressed and pays coins only when a gameplay has a reward to double. AddWall builds the
 * wall, either alone in a scene through LoadWall or on the gameplay's GameController object. Tests
 * then call the wall directly and compare the shared SaveData coins with the 2000 they begin with.
 */
#include "framework/nvo_offer_wall.h"

#include <gtest/gtest.h>

#include "gameplay_fixture.h"
#include "platform/files/log.h"

namespace {

using Reward = Rewarded_Videos_Properties::RewardType;
using fwtest::PressButton;

class OfferWallTest : public fwtest::GameplayTest {
protected:
    // Offers of the three kinds; the last one has a button but no panel.
    NVO_OfferWall& AddWall(engine::GameObject& root) {
        // The offers are pushed after the component is added, so the wall can only hide them in a
        // start that runs later, not while it is being created.
        auto& added = root.AddComponent<NVO_OfferWall>();
        for (int i = 0; i < 3; ++i) {
            Rewarded_Videos_Properties offer;
            // The kind equals the index: offer 0 is the coins boost, 1 the revive and 2 the level
            // skip. Later tests rely on this when they set rewardIndex by hand.
            offer.rewardType = static_cast<Reward>(i);
            const std::string prefix = "videosProperties" + std::to_string(i);
            if (i < 2) {
                offer.rewardPanel = &root.AddChild(prefix + ".rewardPanel");
                offer.AdVideoBtn = &PressButton(*offer.rewardPanel, prefix + ".AdVideoBtn");
            } else {
                offer.AdVideoBtn = &PressButton(root, prefix + ".AdVideoBtn");
            }
            added.videosProperties.push_back(offer);
        }
        return added;
    }
    void LoadWall() {
        LoadFixture([this](engine::Scene& s) { wall = &AddWall(s.CreateObject("OfferWall")); });
    }

    NVO_OfferWall* wall = nullptr;
};

TEST_F(OfferWallTest, TheOffersAreHiddenWhenTheWallStarts) {
    LoadWall();
    EXPECT_FALSE(wall->videosProperties[0].rewardPanel->activeSelf());
    EXPECT_FALSE(wall->videosProperties[1].rewardPanel->activeSelf());
    // Offer 2 has no panel to hide, so its button's own object must go instead.
    EXPECT_FALSE(wall->videosProperties[2].AdVideoBtn->gameObject().activeSelf());
    wall->EnableOfferWalls();
    EXPECT_TRUE(wall->videosProperties[1].rewardPanel->activeSelf());
    EXPECT_TRUE(wall->videosProperties[2].AdVideoBtn->gameObject().activeSelf());
}

TEST_F(OfferWallTest, PressingAnOfferOnlyRecordsWhichItWas) {
    LoadWall();
    wall->EnableOfferWalls();
    ASSERT_TRUE(wall->videosProperties[1].AdVideoBtn->Click());
    EXPECT_EQ(wall->rewardIndex, 1);
    wall->ShowRewardedVideo(2);
    EXPECT_EQ(wall->rewardIndex, 2);
    EXPECT_TRUE(wall->videosProperties[1].rewardPanel->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
}

TEST_F(OfferWallTest, ACoinsBoostWithoutAGameplayPaysNothingAndHidesTheOffers) {
    AlreadyLoaded();
    LoadWall();
    wall->EnableOfferWalls();
    wall->rewardIndex = 0;
    wall->RewardedVideoCompleted();
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
    EXPECT_FALSE(wall->videosProperties[0].rewardPanel->activeSelf());
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(OfferWallTest, ACoinsBoostInAGameplayDoublesTheLevelsReward) {
    AlreadyLoaded();
    Gameplay_Level_Props level;
    level.winReward = 150;
    LoadGameplay({level, level});
    // The controller's object exists only once LoadGameplay has run, so the wall joins it late and
    // needs the next frame to start.
    wall = &AddWall(*engine::Engine::Get().activeScene().Find("GameController"));
    Frames(1);
    game->LevelComplete();
    wall->RewardedVideoCompleted();
    // 2000 to begin with, 150 from LevelComplete and another 150 from the boost.
    EXPECT_EQ(SaveData::Instance().Coins, 2300);
}

TEST_F(OfferWallTest, ReviveAndSkipOnlySaySo) {
    LoadWall();
    wall->rewardIndex = 1;
    wall->RewardedVideoCompleted();
    EXPECT_TRUE(Logged("Revive Player", engine::LogLevel::Info));
    wall->rewardIndex = 2;
    wall->RewardedVideoCompleted();
    EXPECT_TRUE(Logged("Skip Level", engine::LogLevel::Info));
    EXPECT_EQ(SaveData::Instance().Coins, 2000);
}

}  // namespace
