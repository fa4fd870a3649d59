#include "motion/coins_adder.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/coin_balance.h"
#include "core/coin_sum.h"
#include "core/load_progress_once.h"
#include "core/reading_settings.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/vibration.h"
#include "motion/lingering_routine.h"


void CoinsAdder::Start() {
    LoadProgressOnce();
    if (coins) coins->text = std::to_string(CoinBalance::Coins());
}

void CoinsAdder::Update() {
    if (addNow) {
        addNow = false;
        totalCoins = CoinBalance::Coins();
        // With reduce motion the sparkle stays away and the total shows at once (the coins
        // are still paid and saved step by step, at the same moments).
        if (ReadingSettings::reduceMotion() && coins)
            coins->text = std::to_string(AddCoinsCapped(totalCoins, static_cast<std::int64_t>(addCoins)));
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
    totalCoins = AddCoinsCapped(totalCoins, amount);
    CoinBalance::Earn(amount);
}

void CoinsAdder::ShowTotal() {
    if (coins && !ReadingSettings::reduceMotion()) coins->text = std::to_string(totalCoins);
}
