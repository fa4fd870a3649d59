// The judging explained: the "Why?" sheet shows, round by round and side by side, what each
// side was judged on, what each item scored, each side's round score against the best
// possible, the votes the stage showed, and the totals that decided, all read from the record
// the verdict was read from.
#include <algorithm>

#include "battle/judged_apart.h"
#include "battle/look_battle.h"
#include "core/item_rank.h"

namespace {
void setShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

// A side's tiles: one per item judged, its icon as its button draws it and its score.
void showTiles(const std::vector<engine::Ref<engine::Image>>& frames, const std::vector<engine::Ref<engine::Image>>& icons,
               const std::vector<engine::Ref<engine::Text>>& scores, const std::vector<JudgedItem>& items) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool used = i < items.size();
        if (frames[i]) frames[i]->gameObject().SetActive(used);
        if (i < scores.size() && scores[i]) {
            scores[i]->gameObject().SetActive(used);
            if (used) scores[i]->text = std::to_string(items[i].score);
        }
        if (i >= icons.size() || !icons[i]) continue;
        icons[i]->gameObject().SetActive(used && items[i].icon);
        if (!used) continue;
        icons[i]->sprite = items[i].icon;
        icons[i]->showsIcon = items[i].drawnAsIcon;
    }
}

// A side's round score against the round's best, gold and starred when it is the higher.
void showScore(const engine::Ref<engine::Text>& score, const engine::Ref<engine::Text>& mark, int points, int best, bool ahead) {
    if (score) {
        score->text = "Score " + std::to_string(points) + " of " + std::to_string(best);
        score->color = ahead ? kWinnerGold : engine::Color{};
    }
    setShown(mark, ahead);
}

std::string votesLine(int votes) { return std::to_string(votes) + (votes == 1 ? " vote" : " votes"); }

// The sentence for a category the two sides are judged on in different rounds.
std::string apartLine(const std::string& category, const JudgedApart& apart, const JudgingSheet& sheet) {
    const auto RoundName = [&sheet](JudgingRound round) { return sheet.rounds[static_cast<std::size_t>(round)].name; };
    if (apart.player && apart.opponent)
        return "Her " + category + " is judged in " + RoundName(*apart.opponent) + ", yours in " + RoundName(*apart.player);
    if (apart.opponent) return "Her " + category + " is judged in " + RoundName(*apart.opponent) + ", yours nowhere";
    return "Your " + category + " is judged in " + RoundName(*apart.player) + ", hers nowhere";
}

bool judgedInBattle(const JudgingSheet& sheet, int category) {
    const auto on = [category](const JudgedItem& item) { return item.categoryIndex == category; };
    return std::any_of(sheet.rounds.begin(), sheet.rounds.end(), [&](const JudgedRound& round) {
        return std::any_of(round.player.begin(), round.player.end(), on) ||
               std::any_of(round.opponent.begin(), round.opponent.end(), on);
    });
}
}  // namespace

void LookBattle::RecordOpponentItem(int category, int drawn) {
    const ItemButtons& items = look_.Items(category);
    const std::vector<engine::Sprite>& sprites = look_.Sprites(category);
    const JudgingRound round = look_.Definition().categories[static_cast<std::size_t>(category)].opponentRound;
    JudgedItem item{.category = look_.CategoryName(category), .categoryIndex = category,
                    .score = ItemRank(drawn, static_cast<int>(items.size()))};
    ShowItemAt(item, items, sprites, static_cast<std::size_t>(drawn));
    judgingSheet.rounds[static_cast<std::size_t>(round)].opponent.push_back(std::move(item));
}

std::vector<std::string> LookBattle::ApartNotes(JudgingRound round) const {
    std::vector<std::string> notes;
    for (const JudgedApart& apart : CategoriesJudgedApart(look_.Definition(), look_.Plan()))
        if (apart.NotedIn() == round && judgedInBattle(judgingSheet, apart.category))
            notes.push_back(apartLine(look_.CategoryName(apart.category), apart, judgingSheet));
    return notes;
}

// Closes up the tile rows the battle left empty in each round, and shares the room won out
// evenly between the rounds, so that no round stands apart from the next.
void LookBattle::CloseUpWhyRows() {
    const JudgingSheet& sheet = judgingSheet;
    const std::size_t rounds = std::min(whyRows.size(), sheet.rounds.size());
    std::vector<float> freed(rounds, 0.0f);
    float total = 0.0f;
    for (std::size_t r = 0; r < rounds; ++r) {
        const std::size_t most = std::max(sheet.rounds[r].player.size(), sheet.rounds[r].opponent.size());
        const int used = std::max(1, static_cast<int>((most + kTilesPerRow - 1) / kTilesPerRow));
        total += freed[r] = static_cast<float>(std::max(0, whyRows[r].tileRows - used)) * whyRows[r].tileRowHeight;
    }
    float lifted = 0.0f;
    for (std::size_t r = 0; r < rounds; ++r) {
        const WhySheetRow& row = whyRows[r];
        if (!row.round) continue;
        engine::GameObject* block = row.round->gameObject().parent();
        const float up = lifted - total * static_cast<float>(r) / static_cast<float>(rounds);
        if (block) block->transform.localPosition.y = row.top + up;
        for (std::size_t n = 0; n < row.notes.size() && n < row.noteTops.size(); ++n)
            if (row.notes[n]) row.notes[n]->transform().localPosition.y = row.noteTops[n] + freed[r];
        if (row.divider) {
            const float length = row.dividerLength - freed[r];
            const float start = row.divider->transform().localPosition.y + row.divider->size.y * 0.5f;
            row.divider->size.y = length;
            row.divider->transform().localPosition.y = start - length * 0.5f;
        }
        lifted += freed[r];
    }
}

void LookBattle::ShowWhy() {
    CloseUpWhyRows();
    const JudgingSheet& sheet = judgingSheet;
    for (std::size_t r = 0; r < whyRows.size() && r < sheet.rounds.size(); ++r) {
        const WhySheetRow& row = whyRows[r];
        const JudgedRound& round = sheet.rounds[r];
        if (row.round) row.round->text = round.name;
        showTiles(row.playerFrames, row.playerIcons, row.playerScores, round.player);
        showTiles(row.opponentFrames, row.opponentIcons, row.opponentScores, round.opponent);
        // Each side's best possible is ten for each item it was judged on: the round's
        // best-possible field counts the opponent's draws, and the player's hair may lie in
        // another of her rounds.
        showScore(row.player, row.playerMark, round.playerScore, kBestRank * static_cast<int>(round.player.size()),
                  round.playerScore > round.opponentScore);
        showScore(row.opponent, row.opponentMark, round.opponentScore, round.roundTotal, round.opponentScore > round.playerScore);
        if (row.playerVotes) row.playerVotes->text = votesLine(round.playerVotes);
        if (row.opponentVotes) row.opponentVotes->text = votesLine(round.opponentVotes);
        const std::vector<std::string> notes = ApartNotes(static_cast<JudgingRound>(r));
        for (std::size_t n = 0; n < row.notes.size(); ++n) {
            if (!row.notes[n]) continue;
            row.notes[n]->text = n < notes.size() ? notes[n] : "";
            row.notes[n]->gameObject().SetActive(n < notes.size());
        }
    }
    if (whyTotals) {
        // A win in gold; a loss in plain white, never celebrated.
        whyTotals->color = sheet.PlayerWins() ? kWinnerGold : engine::Color{};
        const std::string you = std::to_string(sheet.playerTotal);
        const std::string her = std::to_string(sheet.opponentTotal);
        whyTotals->text = std::string(kWinnerStar) + " " +
                          (!sheet.PlayerWins()                           ? "She wins: " + her + " to " + you
                           : sheet.playerTotal == sheet.opponentTotal ? "You win the tie: " + you + " to " + her
                                                                       : "You win: " + you + " to " + her);
    }
    if (whySheet) whySheet->SetActive(true);
}

void LookBattle::HideWhy() {
    if (whySheet) whySheet->SetActive(false);
}
