#pragma once
// The main menu's daily reward: the gift button with its dot, and the hidden panel of the
// seven days with the claim button.
#include "menus/daily_reward.h"
#include "platform/engine/game_object.h"

namespace content {

DailyReward& BuildDailyReward(engine::GameObject& root);

}  // namespace content
