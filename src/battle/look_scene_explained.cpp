// The judging explained: the "Why?" sheet shows, round by round, what each side wore, what
// each item scored and the totals, all read from the record the verdict was read from.
#include "studio/look_scene_core.h"
#include "studio/look_scene_detail.h"

namespace {
// Two items scoring 7 and 4 with a score of 11 give "You: A 7, B 4 = 11", and an empty list gives
// "You: nothing judged = 0". The score is passed in, not summed here, so the line shows the
// recorded figure.
std::string itemsLine(const char* who, const std::vector<JudgedItem>& items, int score) {
    std::string line = std::string(who) + ": ";
    for (std::size_t i = 0; i < items.size(); ++i)
        line += (i ? ", " : "") + items[i].category + " " + std::to_string(items[i].score);
    if (items.empty()) line += "nothing judged";
    return line + " = " + std::to_string(score);
}

// Slots past the last item are switched off, which also clears icons left from an earlier, longer
// list. Items beyond the last slot get no icon, though itemsLine still names them.
void showIcons(const std::vector<engine::Ref<engine::Image>>& icons, const std::vector<JudgedItem>& items) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) continue;
        const bool used = i < items.size() && items[i].icon;
        icons[i]->gameObject().SetActive(used);
        if (used) icons[i]->sprite = items[i].icon;
    }
}
}  // namespace

// Appends to the round's list without clearing it, once per category DressUpOpponent draws. It
// ranks the same drawn index against the same count, so the sheet's figure equals the one added to
// her score.
void LookSceneCore::RecordOpponentItem(const OpponentBinding& category, int drawn) {
    const auto& categories = bindings().categories;
    int which = -1;
    // The binding carries no category index, so the category is found by its shared item list;
    // which stays -1 if none matches.
    for (std::size_t c = 0; c < categories.size(); ++c)
        if (categories[c].items == category.items) which = static_cast<int>(c);
    const std::vector<engine::Sprite>& sprites = *category.sprites;
    const auto position = static_cast<std::size_t>(drawn);
    judgingSheet.rounds[static_cast<std::size_t>(category.round)].opponent.push_back(
        {CategoryName(which), ItemIconAt(*category.items, sprites, position),
         GetRank(drawn, static_cast<int>(category.items->size()))});
}

void LookSceneCore::ShowWhy() {
    const JudgingSheet& sheet = judgingSheet;
    // Stops at the shorter of the two lists, so a scene with fewer rows than rounds shows just the
    // first ones.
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
    // The totals are complete by the time FinishBattle shows the button: StartComparing sets the
    // opponent's in the last round. PlayerWins is the same test that picked the winner on stage.
    if (whyTotals)
        whyTotals->text = "Total: you " + std::to_string(sheet.playerTotal) + ", her " + std::to_string(sheet.opponentTotal) +
                          (sheet.PlayerWins() ? " - you win" : " - she wins") +
                          " (the totals decide; the votes only show each round)";
    look_scene_detail::SetShown(whySheet, true);
}

void LookSceneCore::HideWhy() { look_scene_detail::SetShown(whySheet, false); }
