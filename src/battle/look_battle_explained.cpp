// The judging explained: the "Why?" sheet shows, round by round, what each side wore, what
// each item scored and the totals, all read from the record the verdict was read from.
#include "battle/look_battle.h"
#include "core/item_details.h"
#include "core/item_rank.h"

namespace {
std::string itemsLine(const char* who, const std::vector<JudgedItem>& items, int score) {
    std::string line = std::string(who) + ": ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The item by its name where it has one, else by its category.
        const std::string_view name = ItemDetails::NameOf(items[i].icon.name);
        line += (i ? ", " : "") + (name.empty() ? items[i].category : std::string(name)) + " " + std::to_string(items[i].score);
    }
    if (items.empty()) line += "nothing judged";
    return line + " = " + std::to_string(score);
}

void showIcons(const std::vector<engine::Ref<engine::Image>>& icons, const std::vector<JudgedItem>& items) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) continue;
        const bool used = i < items.size() && items[i].icon;
        icons[i]->gameObject().SetActive(used);
        if (used) icons[i]->sprite = items[i].icon;
    }
}
}  // namespace

void LookBattle::RecordOpponentItem(int category, int drawn) {
    const ItemButtons& items = look_.Items(category);
    const std::vector<engine::Sprite>& sprites = look_.Sprites(category);
    const auto position = static_cast<std::size_t>(drawn);
    const JudgingRound round = look_.Definition().categories[static_cast<std::size_t>(category)].opponentRound;
    judgingSheet.rounds[static_cast<std::size_t>(round)].opponent.push_back(
        {look_.CategoryName(category), ItemIconAt(items, sprites, position),
         ItemRank(drawn, static_cast<int>(items.size()))});
}

void LookBattle::ShowWhy() {
    const JudgingSheet& sheet = judgingSheet;
    for (std::size_t r = 0; r < whyRows.size() && r < sheet.rounds.size(); ++r) {
        const WhySheetRow& row = whyRows[r];
        const JudgedRound& round = sheet.rounds[r];
        if (row.round)
            row.round->text = round.name + " (votes " + std::to_string(round.playerVotes) + " : " +
                              std::to_string(round.opponentVotes) + ", best possible " + std::to_string(round.roundTotal) + ")";
        if (row.player) row.player->text = itemsLine("You", round.player, round.playerScore);
        if (row.opponent) row.opponent->text = itemsLine("Her", round.opponent, round.opponentScore);
        showIcons(row.playerIcons, round.player);
        showIcons(row.opponentIcons, round.opponent);
    }
    if (whyTotals)
        whyTotals->text = "Total: you " + std::to_string(sheet.playerTotal) + ", her " + std::to_string(sheet.opponentTotal) +
                          (sheet.PlayerWins() ? " - you win" : " - she wins") +
                          " (the totals decide; the votes only show each round)";
    if (whySheet) whySheet->SetActive(true);
}

void LookBattle::HideWhy() {
    if (whySheet) whySheet->SetActive(false);
}
