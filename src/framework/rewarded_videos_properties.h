#pragma once
// One offer of the framework offer wall: what it pays, its panel and its button.
#include "platform/widgets/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

struct Rewarded_Videos_Properties {
    enum class RewardType { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };

    RewardType rewardType = RewardType::coinsBoost;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Button> AdVideoBtn;
};
