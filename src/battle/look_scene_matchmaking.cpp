// The look-scene controller's opponent search, the start of the studio and the hand-over to
// judging.
#include <string>

#include "core/save_data.h"
#include "platform/engine/time.h"
#include "studio/look_scene_core.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
// The search flicks a number of times drawn afresh, from this range, at every test.
inline constexpr int kFewestFlicks = 10;
inline constexpr int kMostFlicks = 24;
inline constexpr int kFirstPlayerId = 100000;
inline constexpr int kPlayerIdEnd = 999999;
}  // namespace look_scene_detail

engine::Routine LookSceneCore::FindOponent() {
    using namespace look_scene_detail;
    co_await engine::Wait(1.0);
    auto& opponent = opponentRecord();
    for (int i = 0; i < engine::Random::Range(kFewestFlicks, kMostFlicks + 1); ++i) {
        if (!botSprites.empty())
            opponent.botImagevspanel->sprite =
                botSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(botSprites.size())))];
        opponent.IdTextvspanel->text = std::to_string(engine::Random::Range(kFirstPlayerId, kPlayerIdEnd));
        co_await engine::Wait(0.1);
    }
    co_await engine::Wait(0.8);
    opponent.LetsStartBtn->SetActive(true);
    if (opponent.SearchText) opponent.SearchText->SetActive(false);
    opponent.botImageInAnim->sprite = opponent.botImagevspanel->sprite;
    opponent.BotIdTextAnim->text = opponent.IdTextvspanel->text;
}

void LookSceneCore::LetsGo() {
    auto& opponent = opponentRecord();
    StartRoutine(EnableOrDisable(0.1f, opponent.comparePanel, false));
    StartRoutine(EnableAnim(0.2f, VsAnim));
    StartRoutine(EnableOrDisable(2.05f, opponent.GamePanel, true));
}

engine::Routine LookSceneCore::EnableOrDisable(float delay, engine::Ref<engine::GameObject> activateObject,
                                                 bool isTrue) {
    co_await engine::WaitRealtime(delay);
    activateObject->SetActive(isTrue);
}

engine::Routine LookSceneCore::EnableAnim(float delay, engine::Ref<engine::Animator> activateObject) {
    co_await engine::WaitRealtime(delay);
    activateObject->SetEnabled(true);
}

void LookSceneCore::Submit() {
    using look_scene_detail::SetShown;
    ShowInterStitial();
    LookUiElements& u = ui();
    auto& opponent = opponentRecord();
    // The judging stage replaces the backdrop.
    if (!bindings().backdrop) throw engine::MissingReference("the look has no backdrop");
    (*bindings().backdrop)->sprite = SubmitBGSprites;
    u.CoinSlot->SetActive(false);
    u.VideoSlot->SetActive(false);
    u.aLLScrollers->SetActive(false);
    SetShown(u.sheIsReady, false);
    SetShown(u.unEquip, false);
    opponent.BotInJudge->sprite = opponent.botImagevspanel->sprite;
    opponent.JudgementPanel->SetActive(true);
    OpponentMover->gameObject().SetActive(true);
    CharactorMover->Move(glm::vec3(-250.0f, -150.0f, 0.0f), 0.5f, true, false);
    // Mirrored, she faces the opponent.
    CharactorMover->transform().localScale = glm::vec3(-1.0f, 1.0f, 1.0f);
    DressUpOpponent();
    // Stored by the next save (the coin payment at the end of the judging).
    SaveData::Instance().LevelsUnlocked += 1;
    StartRoutine(StartComparing());
}
