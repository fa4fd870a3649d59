// The opponent search, the start of the studio and the hand-over to judging.
#include <string>

#include "battle/look_battle.h"
#include "core/reading_settings.h"
#include "core/save_data.h"
#include "motion/mrs_manager.h"
#include "platform/engine/time.h"

namespace {
// The search flicks a number of times drawn afresh, from this range, at every test.
constexpr int kFewestFlicks = 10;
constexpr int kMostFlicks = 24;
constexpr int kFirstPlayerId = 100000;
constexpr int kPlayerIdEnd = 999999;
}  // namespace

engine::Routine LookBattle::FindOponent() {
    co_await engine::Wait(1.0);
    auto& opponent = oppElements;
    engine::Sprite face = opponent.botImagevspanel->sprite;
    std::string id = opponent.IdTextvspanel->text;
    for (int i = 0; i < engine::Random::Range(kFewestFlicks, kMostFlicks + 1); ++i) {
        if (!botSprites.empty())
            face = botSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(botSprites.size())))];
        id = std::to_string(engine::Random::Range(kFirstPlayerId, kPlayerIdEnd));
        // With reduce motion the search does not flick: she shows once, when she is found,
        // drawn from the same chances at the same moment.
        if (!ReadingSettings::reduceMotion()) {
            opponent.botImagevspanel->sprite = face;
            opponent.IdTextvspanel->text = id;
        }
        co_await engine::Wait(0.1);
    }
    if (ReadingSettings::reduceMotion()) {
        opponent.botImagevspanel->sprite = face;
        opponent.IdTextvspanel->text = id;
    }
    co_await engine::Wait(0.8);
    opponent.LetsStartBtn->SetActive(true);
    if (opponent.SearchText) opponent.SearchText->SetActive(false);
    opponent.botImageInAnim->sprite = opponent.botImagevspanel->sprite;
    opponent.BotIdTextAnim->text = opponent.IdTextvspanel->text;
}

void LookBattle::LetsGo() {
    auto& opponent = oppElements;
    runner().StartRoutine(EnableOrDisable(0.1f, opponent.comparePanel, false));
    runner().StartRoutine(EnableAnim(0.2f, VsAnim));
    runner().StartRoutine(EnableOrDisable(2.05f, opponent.GamePanel, true));
}

engine::Routine LookBattle::EnableOrDisable(float delay, engine::Ref<engine::GameObject> activateObject, bool isTrue) {
    co_await engine::WaitRealtime(delay);
    activateObject->SetActive(isTrue);
}

engine::Routine LookBattle::EnableAnim(float delay, engine::Ref<engine::Animator> activateObject) {
    co_await engine::WaitRealtime(delay);
    activateObject->SetEnabled(true);
}

void LookBattle::Submit() {
    ShowInterStitial();
    LookUiElements& u = ui();
    auto& opponent = oppElements;
    // The judging stage replaces the backdrop.
    const int backdrop = look_.Plan().backdrop;
    if (backdrop < 0) throw engine::MissingReference("the look has no backdrop");
    look_.Layer(backdrop)->sprite = SubmitBGSprites;
    u.CoinSlot->SetActive(false);
    u.VideoSlot->SetActive(false);
    u.aLLScrollers->SetActive(false);
    if (u.sheIsReady) u.sheIsReady->SetActive(false);
    if (u.unEquip) u.unEquip->SetActive(false);
    opponent.BotInJudge->sprite = opponent.botImagevspanel->sprite;
    opponent.JudgementPanel->SetActive(true);
    OpponentMover->gameObject().SetActive(true);
    const engine::Ref<MRS_Manager>& model = look_.Model();
    model->Move(glm::vec3(-250.0f, -150.0f, 0.0f), 0.5f, true, false);
    // Mirrored, she faces the opponent.
    model->transform().localScale = glm::vec3(-1.0f, 1.0f, 1.0f);
    DressUpOpponent();
    // Stored by the next save (the coin payment at the end of the judging).
    SaveData::Instance().LevelsUnlocked += 1;
    runner().StartRoutine(StartComparing());
}
