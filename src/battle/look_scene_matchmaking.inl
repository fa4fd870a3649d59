// The look-scene controller's opponent search, the start of the studio and the hand-over to
// judging.
#pragma once
#include <string>

#include "core/save_data.h"
#include "platform/time.h"
#include "studio/look_scene.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
// The search flicks a number of times drawn afresh, from this range, at every test.
inline constexpr int kFewestFlicks = 10;
inline constexpr int kMostFlicks = 24;
inline constexpr int kFirstPlayerId = 100000;
inline constexpr int kPlayerIdEnd = 999999;
}  // namespace look_scene_detail

template <class Look>
engine::Routine LookScene<Look>::FindOponent() {
    using namespace look_scene_detail;
    co_await engine::Wait(1.0);
    auto& opponent = self().oppElements;
    for (int i = 0; i < engine::Random::Range(kFewestFlicks, kMostFlicks + 1); ++i) {
        if (!botSprites.empty())
            opponent.botImagevspanel->sprite =
                botSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(botSprites.size())))];
        opponent.IdTextvspanel->text = std::to_string(engine::Random::Range(kFirstPlayerId, kPlayerIdEnd));
        co_await engine::Wait(0.1);
    }
    co_await engine::Wait(0.8);
    opponent.LetsStartBtn->SetActive(true);
    opponent.botImageInAnim->sprite = opponent.botImagevspanel->sprite;
    opponent.BotIdTextAnim->text = opponent.IdTextvspanel->text;
}

template <class Look>
void LookScene<Look>::LetsGo() {
    auto& opponent = self().oppElements;
    StartRoutine(EnableOrDisable(0.1f, opponent.comparePanel, false));
    StartRoutine(EnableAnim(0.2f, VsAnim));
    StartRoutine(EnableOrDisable(2.05f, opponent.GamePanel, true));
}

template <class Look>
engine::Routine LookScene<Look>::EnableOrDisable(float delay, engine::Ref<engine::GameObject> activateObject,
                                                 bool isTrue) {
    co_await engine::WaitRealtime(delay);
    activateObject->SetActive(isTrue);
}

template <class Look>
engine::Routine LookScene<Look>::EnableAnim(float delay, engine::Ref<engine::Animator> activateObject) {
    co_await engine::WaitRealtime(delay);
    activateObject->SetEnabled(true);
}

template <class Look>
void LookScene<Look>::Submit() {
    using look_scene_detail::SetShown;
    ShowInterStitial();
    auto& ui = self().uIElements;
    auto& opponent = self().oppElements;
    ui.BgImage->sprite = SubmitBGSprites;
    ui.CoinSlot->SetActive(false);
    ui.VideoSlot->SetActive(false);
    ui.aLLScrollers->SetActive(false);
    SetShown(ui.sheIsReady, false);
    SetShown(ui.unEquip, false);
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
