// The look-scene controller's opponent outfit: drawn at random in the categories the player
// wears, scored with the same rank rule.
#include "platform/engine/time.h"
#include "studio/look_scene_core.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
// Each drawn category can score at most this much for its round.
inline constexpr int kBestRank = 10;
}

void LookSceneCore::DressUpOpponent() {
    for (const OpponentBinding& category : bindings().opponentRows) {
        if (*category.rank < 0) continue;
        const ItemButtons& items = *category.items;
        const int count = static_cast<int>(items.size());
        const int drawn = engine::Random::Range(0, count);
        const auto position = static_cast<std::size_t>(drawn);
        const auto& image = *category.image;
        const std::vector<engine::Sprite>& sprites = *category.sprites;
        // A missing item, image or picture only leaves her without it; the score still counts.
        if (drawn < count && items[position] && image && position < sprites.size()) {
            image->gameObject().SetActive(true);
            image->sprite = sprites[position];
        }
        RoundTotal(category.round) += look_scene_detail::kBestRank;
        OpponentScore(category.round) += GetRank(drawn, count);
        RecordOpponentItem(category, drawn);
    }
}

int LookSceneCore::GetRankValue(int a) {
    return a >= 0 ? a : 0;
}

std::int32_t& LookSceneCore::OpponentScore(JudgingRound round) {
    static constexpr std::int32_t LookSceneCore::* scores[kJudgingRounds] = {
        &LookSceneCore::opDressingRank, &LookSceneCore::opMakeupRank, &LookSceneCore::opJewelleryRank};
    return this->*scores[static_cast<int>(round)];
}

std::int32_t& LookSceneCore::RoundTotal(JudgingRound round) {
    static constexpr std::int32_t LookSceneCore::* totals[kJudgingRounds] = {
        &LookSceneCore::dressingTotalRank, &LookSceneCore::makeupTotalRank, &LookSceneCore::jewelleryTotalRank};
    return this->*totals[static_cast<int>(round)];
}
