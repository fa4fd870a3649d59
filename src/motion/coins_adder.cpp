#include "motion/coins_adder.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/coin_balance.h"
#include "core/reading_settings.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/vibration.h"
#include "motion/lingering_routine.h"


void CoinsAdder::Start() {
    CoinBalance::LoadOnce();
    CoinBalance::Follow(coins, this);
}

void CoinsAdder::Update() {
    if (addNow) {
        addNow = false;
        totalCoins = CoinBalance::Coins();
        finalTotal_ = CoinBalance::After(addCoins);
        ShowTotal();
        StartRoutine(Lingering(CoinsAddition()));
        if (coinsAnim) coinsAnim->SetActive(!ReadingSettings::reduceMotion());
    }
    if (resetNow) {
        resetNow = false;
        totalCoins = 0;
        addCoins = 0;
    }
}

engine::Routine CoinsAdder::CoinsAddition() {
    // Wide numbers: the smallest amount divided by -1 steps does not fit an int.
    std::int64_t loopValue = doItrations;
    std::int64_t perValue = 0;
    std::int64_t modValue = 0;
    if (doItrations != 0) {
        perValue = static_cast<std::int64_t>(addCoins) / doItrations;
        modValue = static_cast<std::int64_t>(addCoins) % doItrations;
    }
    // An amount smaller than the number of steps goes one coin per step.
    if (perValue == 0) {
        modValue = 0;
        perValue = 1;
        loopValue = addCoins;
    }
    if (coinSound) coinSound->Play();
    if (addCoins > 0) Vibrate(Buzz::CoinReward);
    for (std::int64_t i = 0; i < loopValue; ++i) {
        AddToTotals(perValue);
        ShowTotal();
        co_await engine::WaitRealtime(0.1);
    }
    AddToTotals(modValue);
    ShowTotal();
    if (coinSound) coinSound->Stop();
    NVO_SaveLoad::SaveProgress();
    if (coinsAnim) coinsAnim->SetActive(false);
}

void CoinsAdder::AddToTotals(std::int64_t amount) {
    // The label follows the balance step by step; the count shows what is paid in so far.
    CoinBalance::Earn(amount);
    totalCoins = CoinBalance::Coins();
}

void CoinsAdder::ShowTotal() {
    // With reduce motion the sparkle stays away and the total shows at once, over the steps
    // the label follows (the coins are still paid and saved step by step, at the same moments).
    if (coins && ReadingSettings::reduceMotion()) coins->text = std::to_string(finalTotal_);
}
