#pragma once
// A panel of rewarded-advert offers (double the coins, revive, skip the level). Its offers
// are hidden when it starts; a press on an offer records which one it was, and a completed
// offer pays by its kind. Nothing in the game starts an advert from it yet.
#include <cstdint>
#include <vector>

#include "framework/rewarded_videos_properties.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

class NVO_OfferWall : public engine::Behaviour {
public:
    enum class RewardType { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };

    NVO_OfferWall() { NoUpdateCalls(); }

    RewardType rewardType = RewardType::coinsBoost;
    std::vector<Rewarded_Videos_Properties> videosProperties;
    std::int32_t SequenceID = 0;
    std::int32_t rewardIndex = 0;

    void ShowRewardedVideo(std::int32_t _Index);
    void RewardedVideoCompleted();
    void EnableOfferWalls();
    void DisableOfferWalls();

protected:
    void Start() override;

private:
    void SetupOfferWalls();
    void SetOffersShown(bool shown);
    engine::Routine CheckRewardedVideo();
};
