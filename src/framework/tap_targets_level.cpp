/*
 * Start hooks a listener to the buttons found under the running level and counts them. Each tap
 * then goes through OnTargetHit, which hides the target, updates the counts and the label, and
 * reports the level complete when none is left.
 */
#include "framework/tap_targets_level.h"

#include "core/game_manager.h"
#include "platform/engine/game_object.h"

void TapTargetsLevel::Start() {
    NVO_GameController& game = *gameController;
    const auto index = static_cast<std::size_t>(game.currentLevel);
    // A negative level becomes a huge unsigned index, so this one test covers both ends.
    if (index >= game.gameplay_Level_Props.size()) return;
    const Gameplay_Level_Props& level = game.gameplay_Level_Props[index];
    if (level.isTimeBased || level.showInstruction) game.SetInitialProps();
    if (!level.gameLevel) return;
    for (engine::Button* target : level.gameLevel->GetComponentsInChildren<engine::Button>(true)) {
        engine::Ref<engine::Button> hit = target;
        target->onClick.AddListener([this, hit] { if (hit) OnTargetHit(*hit); }, this);
        ++targetCount_;
    }
    targetsLeft_ = targetCount_;
    ShowKills();
}

// A hidden target is ignored, so two taps on the same one count once.
void TapTargetsLevel::OnTargetHit(engine::Button& target) {
    // Once the level is decided, by the last target or by the clock, taps count no more.
    if (finished_ || GameManager::Instance().showStats || !target.gameObject().activeSelf()) return;
    target.gameObject().SetActive(false);
    GameManager::Instance().totalKills += 1;
    --targetsLeft_;
    ShowKills();
    if (targetsLeft_ > 0) return;
    // Set before the controller is told, so a tap arriving during or after that call can't
    // complete the level twice.
    finished_ = true;
    gameController->LevelComplete();
}

void TapTargetsLevel::ShowKills() const {
    if (killsLabel)
        killsLabel->text = std::to_string(GameManager::Instance().totalKills) + " / " + std::to_string(targetCount_);
}
