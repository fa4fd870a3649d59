// The opponent's outfit: drawn at random in the categories the player wears, scored with the
// same rank rule.
#include "battle/look_battle.h"
#include "core/item_rank.h"
#include "platform/engine/time.h"

// Adds to each round's running score and total and resets neither, so a second call would count on
// top of the first. Submit calls it once, just before it starts StartComparing.
void LookBattle::DressUpOpponent() {
    const LookPlan& plan = look_.Plan();
    const LookDefinition& definition = look_.Definition();
    for (const int c : plan.opponentOrder) {
        // A negative rank means the player wears nothing judged here. Skipping it leaves the
        // round's total alone too, so the best possible score counts only categories she is judged
        // in.
        if (look_.Rank(plan.categories[static_cast<std::size_t>(c)].judgedRank) < 0) continue;
        const ItemButtons& items = look_.Items(c);
        const int count = static_cast<int>(items.size());
        // The upper end is exclusive: 8 items draw 0 to 7. With an empty list, the drawn < count
        // test below fails before items is indexed.
        const int drawn = engine::Random::Range(0, count);
        const auto position = static_cast<std::size_t>(drawn);
        const auto at = static_cast<std::size_t>(c);
        const engine::Ref<engine::Image> image = at < oppElements.images.size() ? oppElements.images[at] : nullptr;
        const std::vector<engine::Sprite>& sprites = look_.Sprites(c);
        // A missing item, image or picture only leaves her without it; the score still counts.
        if (drawn < count && items[position] && image && position < sprites.size()) {
            image->gameObject().SetActive(true);
            image->sprite = sprites[position];
        }
        const JudgingRound round = definition.categories[at].opponentRound;
        RoundTotal(round) += kBestRank;
        OpponentScore(round) += ItemRank(drawn, count);
        RecordOpponentItem(c, drawn);
    }
}

int LookBattle::GetRankValue(int a) {
    return a >= 0 ? a : 0;
}

// Returns the field itself, so += on the result changes it. The round's number is the index, so
// the table must keep the order of JudgingRound.
std::int32_t& LookBattle::OpponentScore(JudgingRound round) {
    static constexpr std::int32_t LookBattle::* scores[kJudgingRounds] = {
        &LookBattle::opDressingRank, &LookBattle::opMakeupRank, &LookBattle::opJewelleryRank};
    return this->*scores[static_cast<int>(round)];
}

std::int32_t& LookBattle::RoundTotal(JudgingRound round) {
    static constexpr std::int32_t LookBattle::* totals[kJudgingRounds] = {
        &LookBattle::dressingTotalRank, &LookBattle::makeupTotalRank, &LookBattle::jewelleryTotalRank};
    return this->*totals[static_cast<int>(round)];
}
