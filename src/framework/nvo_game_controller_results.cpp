// The end of a framework level: rewards, the completion and failure sequences, and the
// doubled reward of a watched offer.
#include <cmath>

#include "core/coin_balance.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/vibration.h"
#include "framework/framework_support.h"
#include "framework/nvo_game_controller.h"
#include "platform/engine/time.h"

using framework::PlaySound;
using framework::SetShown;

namespace {
// Labels show a whole number of coins.
std::string CoinsLabel(float coins) { return std::to_string(static_cast<long long>(coins)); }

void StopMusic(const engine::Ref<engine::AudioSource>& music) {
    if (music) music->Stop();
}
}  // namespace

// Pays the time, kill and objective parts and adds them to totalReward; the labels also show
// winReward, which LevelComplete has paid already. With 31 of 120 seconds left, 30 count, a share
// of 25 percent, and a timeReward of 200 gives 50. Three kills at 10 and two objectives at 20
// bring the payment to 120, and a winReward of 100 brings the labels to 220.
void NVO_GameController::CalculateRewardAmount() {
    const Gameplay_Level_Props& current = level();
    const GameManager& run = GameManager::Instance();
    float timePart = 0.0f;
    // At least one second is required because the time is a divisor below.
    if (current.isTimeBased && current.timeInSeconds >= 1) {
        // The second under way when the level ends is not paid for.
        const float left = static_cast<float>(totalMinutes * 60 + totalSeconds - 1);
        const float share = left / static_cast<float>(current.timeInSeconds) * 100.0f;
        timePart = std::floor(share * static_cast<float>(current.timeReward) / 100.0f);
    }
    const float killPart = current.isKillingIncluded ? static_cast<float>(run.totalKills * current.perKillReward) : 0.0f;
    const float objectivePart =
        current.isObjecttiveIncluded ? static_cast<float>(run.objectivesAchieved * current.perObjectiveReward) : 0.0f;
    const auto earned = static_cast<std::int32_t>(killPart + (timePart + objectivePart));
    CoinBalance::Earn(earned);
    totalReward += earned;
    const std::string shown = CoinsLabel((timePart + static_cast<float>(current.winReward)) + objectivePart + killPart);
    gameplay_UI.levelCompleteCoins->text = shown;
    gameplay_UI.gameCompleteCoins->text = shown;
    NVO_SaveLoad::SaveProgress();
}

void NVO_GameController::HideActivePlayerControls() {
    if (Gameplay_PlayerProps* player = activePlayer()) SetShown(player->playerControls, false);
}

// The countdown stops first, because the reward sum reads the time it counts. The coins are paid
// and saved here, before the delayed panel, so they do not depend on CompletionSequence reaching
// its end. Each call pays, so a level may call this only once.
void NVO_GameController::LevelComplete() {
    StopCountdown();
    HideActivePlayerControls();
    const std::int32_t winReward = level().winReward;
    CoinBalance::Earn(winReward);
    totalReward += winReward;
    CalculateRewardAmount();
    Vibrate(Buzz::Win);
    StartRoutine(CompletionSequence());
}

engine::Routine NVO_GameController::CompletionSequence() {
    co_await engine::Wait(GameWinDelay);
    StopMusic(soundProps.bgMusic);
    PlaySound(soundProps.winSFX);
    SaveData& save = SaveData::Instance();
    const std::string levelNumber = std::to_string(currentLevel + 1);
    // The last level has nothing to unlock. Before it, LevelsUnlocked 3 becomes 4 when index 2 is
    // finished, while a replay of index 0 leaves it at 3.
    if (currentLevel == static_cast<std::int64_t>(gameplay_Level_Props.size()) - 1) {
        SetShown(gameplay_UI.gameCompletePanel, true);
        framework::ReportEvent("gameplay_completed", "started");
    } else {
        // Only the highest unlocked level opens the next one.
        if (GameManager::Instance().selectedLevel + 1 == save.LevelsUnlocked) save.LevelsUnlocked += 1;
        SetShown(gameplay_UI.levelCompletePanel, true);
        framework::ReportEvent("gameplay_" + levelNumber + "_completed", "started");
    }
    NVO_SaveLoad::SaveProgress();
    // Only now, since the wait above runs on the game's clock and would not end with it stopped.
    engine::Time::timeScale = 0.0f;
    ShowAds(SequenceID);
}

void NVO_GameController::LevelFailed() {
    StopCountdown();
    const std::int32_t before = CoinBalance::Coins();
    CalculateRewardAmount();
    CoinBalance::Earn(level().loseReward);
    // The failure panel tells what the failure paid, time part and consolation together.
    if (gameplay_UI.levelFailedCoins) gameplay_UI.levelFailedCoins->text = std::to_string(CoinBalance::Coins() - before);
    // The consolation coins must last even if the game ends before the next save.
    NVO_SaveLoad::SaveProgress();
    Gameplay_Level_Props& current = level();
    // Cleared in the controller's own record, so a later CalculateRewardAmount in this scene pays
    // no time, kill or objective part; it has to come after the payment above.
    current.timeReward = 0;
    current.perKillReward = 0;
    current.perObjectiveReward = 0;
    HideActivePlayerControls();
    StartRoutine(FailureSequence());
}

engine::Routine NVO_GameController::FailureSequence() {
    co_await engine::Wait(GameLooseDelay);
    StopMusic(soundProps.bgMusic);
    PlaySound(soundProps.loseSFX);
    SetShown(gameplay_UI.levelFailPanel, true);
    engine::Time::timeScale = 0.0f;
    ShowAds(SequenceID);
    framework::ReportEvent("gameplay_" + std::to_string(currentLevel + 1) + "_failed", "completed");
}

// Pays once more what totalReward has gathered: 220 earned shows as 440. The loseReward is not
// part of it, as LevelFailed pays that without adding it.
void NVO_GameController::DoubleYourReward() {
    CoinBalance::Earn(totalReward);
    Vibrate(Buzz::CoinReward);
    NVO_SaveLoad::SaveProgress();
    gameplay_UI.levelCompleteCoins->text = std::to_string(2 * totalReward);
}
