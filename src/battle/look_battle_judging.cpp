// The look-scene controller's judging rounds, the result on the stage, the coin award and the
// finish without a battle.
#include <algorithm>
#include <string>
#include <utility>

#include "battle/look_battle.h"
#include "core/item_colours.h"
#include "core/game_manager.h"
#include "core/item_rank.h"
#include "core/player_extras.h"
#include "core/vibration.h"
#include "motion/coins_adder.h"
#include "motion/mrs_manager.h"
#include "platform/engine/engine.h"

namespace {
constexpr int kWinCoins = 2000;
constexpr int kLoseCoins = 500;
constexpr int kReadyCoins = 2000;

struct JudgingStep {
    const char* name;
    double afterAnnouncement;
    double afterVotes;
};
constexpr JudgingStep kJudgingSteps[kJudgingRounds] = {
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
const PoseStep kReadyPoses[] = {
    {{0.0f, 0.0f, 0.0f}, 0.5f, 1.0},
    {{0.0f, -300.0f, -800.0f}, 0.7f, 0.71},
    {{0.0f, 200.0f, -800.0f}, 0.7f, 0.71},
    {{0.0f, 0.0f, 0.0f}, 0.5f, 0.5},
};

const glm::vec3 kStageCentre{0.0f, -150.0f, 0.0f};
const glm::vec3 kPlayerExit{-1500.0f, -150.0f, 0.0f};

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

engine::Routine LookBattle::StartComparing() {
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
void LookBattle::ScoreRound(JudgingRound round) {
    const LookPlan& plan = look_.Plan();
    const LookDefinition& definition = look_.Definition();
    const auto r = static_cast<std::size_t>(round);
    JudgedRound& row = judgingSheet.rounds[r];
    row.name = kJudgingSteps[r].name;
    row.player.clear();
    for (const int rank : plan.playerRounds[r]) {
        if (look_.Rank(rank) < 0) continue;
        for (int c = 0; c < definition.CategoryCount(); ++c) {
            const auto at = static_cast<std::size_t>(c);
            if (definition.categories[at].round != round || plan.categories[at].judgedRank != rank) continue;
            JudgedItem item{.category = look_.CategoryName(c), .categoryIndex = c, .score = GetRankValue(look_.Rank(rank))};
            // The item judged is the one whose picture the model's layer shows; the picture
            // stays on a layer that was taken off or hidden by another, as the rank stays.
            const int shown = ShownWith(c);
            const engine::Ref<engine::Image>& layer = look_.Layer(shown);
            if (layer) {
                const auto& sprites = look_.Sprites(shown);
                const auto worn = std::find_if(sprites.begin(), sprites.end(), [&](const engine::Sprite& s) {
                    return ItemColours::SameItem(s, layer->sprite);
                });
                if (worn == sprites.end()) item.icon = layer->sprite;
                else ShowItemAt(item, look_.Items(shown), sprites, static_cast<std::size_t>(worn - sprites.begin()));
            }
            row.player.push_back(std::move(item));
            break;
        }
    }
    row.playerScore = PlayerRoundScore(round);
    row.opponentScore = OpponentScore(round);
    row.roundTotal = RoundTotal(round);
    row.playerVotes = ItemRank(row.playerScore, row.roundTotal);
    row.opponentVotes = ItemRank(row.opponentScore, row.roundTotal);
    judgingSheet.playerTotal += row.playerScore;
}

// The category whose worn picture shows what set category c's rank: c itself while its layer
// shows, else a category sharing the rank whose layer shows (a top worn for the dress), else c.
int LookBattle::ShownWith(int c) const {
    const auto shows = [this](int category) {
        const engine::Ref<engine::Image>& layer = look_.Layer(category);
        return layer && layer->gameObject().activeSelf();
    };
    if (shows(c)) return c;
    const LookPlan& plan = look_.Plan();
    const int rank = plan.categories[static_cast<std::size_t>(c)].rank;
    for (int other = 0; other < static_cast<int>(plan.categories.size()); ++other)
        if (rank >= 0 && plan.categories[static_cast<std::size_t>(other)].rank == rank && shows(other)) return other;
    return c;
}

void LookBattle::AnnounceRound(const char* name) {
    oppElements.Comparetext->text = name;
    if (VoteCatSFX) VoteCatSFX->Play();
    CompareButton->Play();
}

int LookBattle::ShowVotes(JudgingRound round) {
    auto& opponent = oppElements;
    const JudgedRound& row = judgingSheet.rounds[static_cast<std::size_t>(round)];
    opponent.playerVoteText->text = std::to_string(row.playerVotes);
    opponent.oppoVoteText->text = std::to_string(row.opponentVotes);
    // Beside the votes, the scores that count.
    if (playerRoundScoreText) playerRoundScoreText->text = "score " + std::to_string(row.playerScore);
    if (oppoRoundScoreText) oppoRoundScoreText->text = "score " + std::to_string(row.opponentScore);
    MarkVoteWinner(row.playerVotes, row.opponentVotes);
    if (round == JudgingRound::DressUp) VoteScore->gameObject().SetActive(true);
    if (VoteGivenSFX) VoteGivenSFX->Play();
    VoteScore->Play();
    return row.playerScore;
}

// The side with more votes is told by shape as well as by colour: a star over its bubble,
// and the bubble in gold. Level votes mark neither.
void LookBattle::MarkVoteWinner(int playerVotes, int opponentVotes) {
    const auto mark = [](const engine::Ref<engine::Image>& bubble, const engine::Ref<engine::Text>& star, bool leads) {
        if (bubble) bubble->color = leads ? kWinnerGold : engine::Color{};
        if (star) star->gameObject().SetActive(leads);
    };
    mark(PlayerVotes, playerVoteMark, playerVotes > opponentVotes);
    mark(OpponentVotes, oppoVoteMark, opponentVotes > playerVotes);
}

int LookBattle::PlayerRoundScore(JudgingRound round) const {
    int sum = 0;
    for (const int rank : look_.Plan().playerRounds[static_cast<std::size_t>(round)])
        sum += GetRankValue(look_.Rank(rank));
    return sum;
}

engine::Routine LookBattle::FinishBattle(bool playerWins) {
    LookUiElements& u = ui();
    const engine::Ref<MRS_Manager> player = look_.Model();
    const engine::Ref<MRS_Manager> winner = playerWins ? player : OpponentMover;
    const engine::Ref<MRS_Manager> loser = playerWins ? OpponentMover : player;
    winner->gameObject().SetSiblingIndex(-1);
    oppElements.JudgementPanel->SetActive(false);
    co_await engine::Wait(1.0);
    const auto& exit = look_.Definition().opponentExit;
    loser->Move(playerWins ? glm::vec3(exit[0], exit[1], exit[2]) : kPlayerExit, 0.5f, true, false);
    co_await engine::Wait(0.3);
    winner->Move(kStageCentre, 0.5f, true, false);
    co_await engine::Wait(1.0);
    u.CoinSlot->SetActive(true);
    Confetti->SetActive(true);
    if (playerWins) Vibrate(Buzz::Win);
    runner().StartRoutine(AddCoins(0.1f, playerWins ? kWinCoins : kLoseCoins));
    co_await engine::Wait(3.0);
    // After a battle the panel can say why it went this way.
    setShown(whyBtn, true);
    if (u.ResultText) u.ResultText->text = playerWins ? "You won!" : "Runner-up";
    u.LevelComplete->SetActive(true);
    u.CoinSlot->SetActive(false);
}

engine::Routine LookBattle::AddCoins(float delay, int Coins) {
    co_await engine::Wait(delay);
    const engine::Ref<CoinsAdder>& coinsAdder = look_.CoinCounter();
    if (!coinsAdder) co_return;
    // Each look pays by the index of its card on the look selection.
    coinsAdder->addCoins = Coins * (GameManager::Instance().selectedLevel + 1);
    coinsAdder->addNow = true;
}

void LookBattle::SheIsReady() {
    runner().StartRoutine(sheIsReadywithDelay());
}

engine::Routine LookBattle::sheIsReadywithDelay() {
    LookUiElements& u = ui();
    u.VideoSlot->SetActive(false);
    u.aLLScrollers->SetActive(false);
    setShown(u.sheIsReady, false);
    setShown(u.unEquip, false);
    // The show-off brings her face up where the versus banner is; no opponent is met here.
    if (VsAnim) VsAnim->gameObject().SetActive(false);
    for (const PoseStep& pose : kReadyPoses) {
        look_.Model()->Move(pose.target, pose.duration, true, false);
        co_await engine::Wait(pose.wait);
    }
    setShown(Confetti, true);
    co_await engine::Wait(1.0);
    runner().StartRoutine(AddCoins(2.0f, kReadyCoins));
    co_await engine::Wait(5.0);
    if (u.ResultText) u.ResultText->text = "Ready for the show!";
    u.LevelComplete->SetActive(true);
    u.CoinSlot->SetActive(false);
}
