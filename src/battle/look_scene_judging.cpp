// The look-scene controller's judging rounds, the result on the stage, the coin award and the
// finish without a battle.
#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/player_extras.h"
#include "core/vibration.h"
#include "platform/engine/engine.h"
#include "studio/look_scene_core.h"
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

engine::Routine LookSceneCore::StartComparing() {
    using namespace look_scene_detail;
    judgingSheet.playerTotal = 0;
    judgingSheet.opponentTotal = 0;
    co_await engine::Wait(2.0);
    for (int r = 0; r < kJudgingRounds; ++r) {
        AnnounceRound(kJudgingSteps[r].name);
        co_await engine::Wait(kJudgingSteps[r].afterAnnouncement);
        ScoreRound(static_cast<JudgingRound>(r));
        ShowVotes(static_cast<JudgingRound>(r));
        if (r == kJudgingRounds - 1) judgingSheet.opponentTotal = opDressingRank + opMakeupRank + opJewelleryRank;
        co_await engine::Wait(kJudgingSteps[r].afterVotes);
    }
    ui().CoinSlot->SetActive(true);
    const bool playerWins = judgingSheet.PlayerWins();
    // The look's card counts the battle from its verdict on.
    PlayerExtras::KeepBattle(engine::SceneManager::GetActiveScene().name(), playerWins, judgingSheet.playerTotal);
    const auto& resultSound = playerWins ? winSFX : LoseSFX;
    if (resultSound) resultSound->Play();
    co_await engine::Wait(1.0);
    co_await FinishBattle(playerWins);
}

// The one scoring of a round, as its votes are shown: the player's round sum and the
// opponent's round field, the votes for them, and the player's running total. The verdict
// and the "Why?" sheet both read what this wrote.
void LookSceneCore::ScoreRound(JudgingRound round) {
    using namespace look_scene_detail;
    const LookBindings& b = bindings();
    const auto r = static_cast<std::size_t>(round);
    JudgedRound& row = judgingSheet.rounds[r];
    row.name = kJudgingSteps[r].name;
    row.player.clear();
    for (const std::int32_t* rank : b.playerRounds[r]) {
        if (*rank < 0) continue;
        for (std::size_t c = 0; c < b.categories.size(); ++c) {
            const CategoryBinding& category = b.categories[c];
            if (category.round != round || category.judgedRank != rank) continue;
            // The item worn is the one whose picture the model's layer shows.
            const engine::Ref<engine::Image>& layer = *category.layer;
            engine::Sprite icon;
            if (layer && layer->gameObject().activeSelf()) {
                const auto& sprites = *category.sprites;
                const auto at = std::find(sprites.begin(), sprites.end(), layer->sprite);
                icon = at == sprites.end() ? layer->sprite
                                           : ItemIconAt(*category.items, sprites, static_cast<std::size_t>(at - sprites.begin()));
            }
            row.player.push_back({CategoryName(static_cast<int>(c)), icon, GetRankValue(*rank)});
            break;
        }
    }
    row.playerScore = PlayerRoundScore(round);
    row.opponentScore = OpponentScore(round);
    row.roundTotal = RoundTotal(round);
    row.playerVotes = GetRank(row.playerScore, row.roundTotal);
    row.opponentVotes = GetRank(row.opponentScore, row.roundTotal);
    judgingSheet.playerTotal += row.playerScore;
}

void LookSceneCore::AnnounceRound(const char* name) {
    opponentRecord().Comparetext->text = name;
    if (VoteCatSFX) VoteCatSFX->Play();
    CompareButton->Play();
}

int LookSceneCore::ShowVotes(JudgingRound round) {
    auto& opponent = opponentRecord();
    const JudgedRound& row = judgingSheet.rounds[static_cast<std::size_t>(round)];
    opponent.playerVoteText->text = std::to_string(row.playerVotes);
    opponent.oppoVoteText->text = std::to_string(row.opponentVotes);
    // Beside the votes, the scores that count.
    if (playerRoundScoreText) playerRoundScoreText->text = "score " + std::to_string(row.playerScore);
    if (oppoRoundScoreText) oppoRoundScoreText->text = "score " + std::to_string(row.opponentScore);
    if (round == JudgingRound::DressUp) VoteScore->gameObject().SetActive(true);
    if (VoteGivenSFX) VoteGivenSFX->Play();
    VoteScore->Play();
    return row.playerScore;
}

int LookSceneCore::PlayerRoundScore(JudgingRound round) const {
    int sum = 0;
    for (const std::int32_t* rank : bindings().playerRounds[static_cast<std::size_t>(round)])
        sum += GetRankValue(*rank);
    return sum;
}

engine::Routine LookSceneCore::FinishBattle(bool playerWins) {
    using namespace look_scene_detail;
    LookUiElements& u = ui();
    const engine::Ref<MRS_Manager> winner = playerWins ? CharactorMover : OpponentMover;
    const engine::Ref<MRS_Manager> loser = playerWins ? OpponentMover : CharactorMover;
    winner->gameObject().SetSiblingIndex(-1);
    opponentRecord().JudgementPanel->SetActive(false);
    co_await engine::Wait(1.0);
    loser->Move(playerWins ? bindings().opponentExit : kPlayerExit, 0.5f, true, false);
    co_await engine::Wait(0.3);
    winner->Move(kStageCentre, 0.5f, true, false);
    co_await engine::Wait(1.0);
    u.CoinSlot->SetActive(true);
    Confetti->SetActive(true);
    if (playerWins) Vibrate(Buzz::Win);
    StartRoutine(AddCoins(0.1f, playerWins ? kWinCoins : kLoseCoins));
    co_await engine::Wait(3.0);
    // After a battle the panel can say why it went this way.
    SetShown(whyBtn, true);
    if (u.ResultText) u.ResultText->text = playerWins ? "You won!" : "Runner-up";
    u.LevelComplete->SetActive(true);
    u.CoinSlot->SetActive(false);
}

engine::Routine LookSceneCore::AddCoins(float delay, int Coins) {
    co_await engine::Wait(delay);
    if (!coinsAdder) co_return;
    // Each look pays by the index of its card on the look selection.
    coinsAdder->addCoins = Coins * (GameManager::Instance().selectedLevel + 1);
    coinsAdder->addNow = true;
}

void LookSceneCore::SheIsReady() {
    StartRoutine(sheIsReadywithDelay());
}

engine::Routine LookSceneCore::sheIsReadywithDelay() {
    using namespace look_scene_detail;
    LookUiElements& u = ui();
    u.VideoSlot->SetActive(false);
    u.aLLScrollers->SetActive(false);
    SetShown(u.sheIsReady, false);
    SetShown(u.unEquip, false);
    // The show-off brings her face up where the versus banner is; no opponent is met here.
    if (VsAnim) VsAnim->gameObject().SetActive(false);
    for (const PoseStep& pose : kReadyPoses) {
        CharactorMover->Move(pose.target, pose.duration, true, false);
        co_await engine::Wait(pose.wait);
    }
    SetShown(Confetti, true);
    co_await engine::Wait(1.0);
    StartRoutine(AddCoins(2.0f, kReadyCoins));
    co_await engine::Wait(5.0);
    if (u.ResultText) u.ResultText->text = "Ready for the show!";
    u.LevelComplete->SetActive(true);
    u.CoinSlot->SetActive(false);
}
