// The look-scene controller's judging rounds, the result on the stage, the coin award and the
// finish without a battle.
#pragma once
#include <string>

#include "core/game_manager.h"
#include "studio/look_scene.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
inline constexpr int kWinCoins = 2000;
inline constexpr int kLoseCoins = 500;
inline constexpr int kReadyCoins = 2000;

struct JudgingStep {
    const char* name;
    double afterAnnouncement;
    double afterVotes;
};
inline constexpr JudgingStep kJudgingSteps[kJudgingRounds] = {
    {"DressUp", 2.0, 2.0},
    {"MakeUp", 1.0, 2.0},
    {"Jewellery", 1.0, 3.0},
};

// The show-off of a finished look: where the model goes, how fast, and the wait after.
struct PoseStep {
    glm::vec3 target;
    float duration;
    double wait;
};
inline const PoseStep kReadyPoses[] = {
    {{0.0f, 0.0f, 0.0f}, 0.5f, 1.0},
    {{0.0f, -300.0f, -800.0f}, 0.7f, 0.71},
    {{0.0f, 200.0f, -800.0f}, 0.7f, 0.71},
    {{0.0f, 0.0f, 0.0f}, 0.5f, 0.5},
};

inline const glm::vec3 kStageCentre{0.0f, -150.0f, 0.0f};
inline const glm::vec3 kPlayerExit{-1500.0f, -150.0f, 0.0f};
}  // namespace look_scene_detail

template <class Look>
engine::Routine LookScene<Look>::StartComparing() {
    using namespace look_scene_detail;
    int playerTotal = 0;
    int opTotal = 0;
    co_await engine::Wait(2.0);
    for (int r = 0; r < kJudgingRounds; ++r) {
        AnnounceRound(kJudgingSteps[r].name);
        co_await engine::Wait(kJudgingSteps[r].afterAnnouncement);
        playerTotal += ShowVotes(static_cast<JudgingRound>(r));
        if (r == kJudgingRounds - 1) opTotal = opDressingRank + opMakeupRank + opJewelleryRank;
        co_await engine::Wait(kJudgingSteps[r].afterVotes);
    }
    self().uIElements.CoinSlot->SetActive(true);
    // A tie goes to the player.
    const bool playerWins = !(playerTotal < opTotal);
    const auto& resultSound = playerWins ? winSFX : LoseSFX;
    if (resultSound) resultSound->Play();
    co_await engine::Wait(1.0);
    co_await FinishBattle(playerWins);
}

template <class Look>
void LookScene<Look>::AnnounceRound(const char* name) {
    self().oppElements.Comparetext->text = name;
    if (VoteCatSFX) VoteCatSFX->Play();
    CompareButton->Play();
}

template <class Look>
int LookScene<Look>::ShowVotes(JudgingRound round) {
    auto& opponent = self().oppElements;
    const int score = PlayerRoundScore(round);
    const int roundTotal = RoundTotal(round);
    opponent.playerVoteText->text = std::to_string(GetRank(score, roundTotal));
    opponent.oppoVoteText->text = std::to_string(GetRank(OpponentScore(round), roundTotal));
    if (round == JudgingRound::DressUp) VoteScore->gameObject().SetActive(true);
    if (VoteGivenSFX) VoteGivenSFX->Play();
    VoteScore->Play();
    return score;
}

template <class Look>
int LookScene<Look>::PlayerRoundScore(JudgingRound round) const {
    int sum = 0;
    for (const auto rank : Look::Table().playerRounds[static_cast<std::size_t>(round)])
        sum += GetRankValue(self().*rank);
    return sum;
}

template <class Look>
engine::Routine LookScene<Look>::FinishBattle(bool playerWins) {
    using namespace look_scene_detail;
    auto& ui = self().uIElements;
    const engine::Ref<MRS_Manager> winner = playerWins ? CharactorMover : OpponentMover;
    const engine::Ref<MRS_Manager> loser = playerWins ? OpponentMover : CharactorMover;
    winner->gameObject().SetSiblingIndex(-1);
    self().oppElements.JudgementPanel->SetActive(false);
    co_await engine::Wait(1.0);
    loser->Move(playerWins ? Look::Table().opponentExit : kPlayerExit, 0.5f, true, false);
    co_await engine::Wait(0.3);
    winner->Move(kStageCentre, 0.5f, true, false);
    co_await engine::Wait(1.0);
    ui.CoinSlot->SetActive(true);
    Confetti->SetActive(true);
    StartRoutine(AddCoins(0.1f, playerWins ? kWinCoins : kLoseCoins));
    co_await engine::Wait(3.0);
    ui.LevelComplete->SetActive(true);
    ui.CoinSlot->SetActive(false);
}

template <class Look>
engine::Routine LookScene<Look>::AddCoins(float delay, int Coins) {
    co_await engine::Wait(delay);
    if (!coinsAdder) co_return;
    // Each look pays by the index of its card on the look selection.
    coinsAdder->addCoins = Coins * (GameManager::Instance().selectedLevel + 1);
    coinsAdder->addNow = true;
}

template <class Look>
void LookScene<Look>::SheIsReady() {
    StartRoutine(sheIsReadywithDelay());
}

template <class Look>
engine::Routine LookScene<Look>::sheIsReadywithDelay() {
    using namespace look_scene_detail;
    auto& ui = self().uIElements;
    ui.VideoSlot->SetActive(false);
    ui.aLLScrollers->SetActive(false);
    SetShown(ui.sheIsReady, false);
    SetShown(ui.unEquip, false);
    for (const PoseStep& pose : kReadyPoses) {
        CharactorMover->Move(pose.target, pose.duration, true, false);
        co_await engine::Wait(pose.wait);
    }
    SetShown(Confetti, true);
    co_await engine::Wait(1.0);
    StartRoutine(AddCoins(2.0f, kReadyCoins));
    co_await engine::Wait(5.0);
    ui.LevelComplete->SetActive(true);
    ui.CoinSlot->SetActive(false);
}
