// The look-scene controller's opponent outfit: drawn at random in the categories the player
// wears, scored with the same rank rule.
#pragma once
#include "platform/time.h"
#include "studio/look_scene.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
// Each drawn category can score at most this much for its round.
inline constexpr int kBestRank = 10;
}

template <class Look>
void LookScene<Look>::DressUpOpponent() {
    for (const OpponentCategory<Look>& category : Look::Table().opponent) {
        if (self().*category.rank < 0) continue;
        const ItemButtons& items = self().*category.items;
        const int count = static_cast<int>(items.size());
        const int drawn = engine::Random::Range(0, count);
        const auto position = static_cast<std::size_t>(drawn);
        const auto& image = self().oppElements.*category.image;
        const std::vector<engine::Sprite>& sprites = self().*category.sprites;
        // A missing item, image or picture only leaves her without it; the score still counts.
        if (drawn < count && items[position] && image && position < sprites.size()) {
            image->gameObject().SetActive(true);
            image->sprite = sprites[position];
        }
        RoundTotal(category.round) += look_scene_detail::kBestRank;
        OpponentScore(category.round) += GetRank(drawn, count);
    }
}

template <class Look>
int LookScene<Look>::GetRankValue(int a) {
    return a >= 0 ? a : 0;
}

template <class Look>
std::int32_t& LookScene<Look>::OpponentScore(JudgingRound round) {
    static constexpr std::int32_t LookScene::* scores[kJudgingRounds] = {
        &LookScene::opDressingRank, &LookScene::opMakeupRank, &LookScene::opJewelleryRank};
    return this->*scores[static_cast<int>(round)];
}

template <class Look>
std::int32_t& LookScene<Look>::RoundTotal(JudgingRound round) {
    static constexpr std::int32_t LookScene::* totals[kJudgingRounds] = {
        &LookScene::dressingTotalRank, &LookScene::makeupTotalRank, &LookScene::jewelleryTotalRank};
    return this->*totals[static_cast<int>(round)];
}
