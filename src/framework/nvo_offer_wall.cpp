/*
 * Remembers which offer was pressed last and pays that one when told the video is over. Start
 * links the buttons to rewardIndex and then hides the offers; RewardedVideoCompleted looks the
 * offer up by that index, acts on its kind and hides the offers again. The index starts at 0, so a
 * completion before any press counts for the first offer.
 */
#include "framework/nvo_offer_wall.h"

#include "framework/nvo_game_controller.h"
#include "framework/scene_search.h"
#include "platform/files/log.h"

namespace {
constexpr float kCheckSeconds = 2.0f;
}

void NVO_OfferWall::Start() {
    SetupOfferWalls();
    DisableOfferWalls();
    StartRoutine(CheckRewardedVideo());
}

void NVO_OfferWall::SetupOfferWalls() {
    for (std::size_t i = 0; i < videosProperties.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // The lambda keeps its own copy of the index, so each button reports its own position
        // after the loop has ended.
        if (videosProperties[i].AdVideoBtn)
            videosProperties[i].AdVideoBtn->onClick.AddListener([this, index] { rewardIndex = index; }, this);
    }
}

void NVO_OfferWall::ShowRewardedVideo(std::int32_t _Index) { rewardIndex = _Index; }

void NVO_OfferWall::RewardedVideoCompleted() {
    using Reward = Rewarded_Videos_Properties::RewardType;
    // An index outside the list throws here, before the offers are hidden.
    switch (videosProperties.at(static_cast<std::size_t>(rewardIndex)).rewardType) {
        case Reward::coinsBoost:
            // With no game controller in the scene nothing is doubled, and the offers are still
            // hidden below.
            if (NVO_GameController* gameplay = framework::FindObjectOfType<NVO_GameController>())
                gameplay->DoubleYourReward();
            break;
        case Reward::revivePlayer: engine::Log::Info("Revive Player"); break;
        case Reward::skipLevel: engine::Log::Info("Skip Level"); break;
    }
    DisableOfferWalls();
}

void NVO_OfferWall::EnableOfferWalls() { SetOffersShown(true); }

void NVO_OfferWall::DisableOfferWalls() { SetOffersShown(false); }

// An offer is shown or hidden through its panel, or through its button when it has no panel.
void NVO_OfferWall::SetOffersShown(bool shown) {
    for (const auto& offer : videosProperties) {
        if (offer.rewardPanel) offer.rewardPanel->SetActive(shown);
        else if (offer.AdVideoBtn) offer.AdVideoBtn->gameObject().SetActive(shown);
    }
}

// Waits as the advert check would and changes nothing.
engine::Routine NVO_OfferWall::CheckRewardedVideo() { co_await engine::WaitRealtime(kCheckSeconds); }
