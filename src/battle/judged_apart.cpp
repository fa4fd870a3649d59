/*
 * Works out each side's round per category, the player's from the look's row, the opponent's only
 * if the plan dresses her in it.
 */
#include "battle/judged_apart.h"

#include <algorithm>

std::vector<JudgedApart> CategoriesJudgedApart(const LookDefinition& look, const LookPlan& plan) {
    std::vector<JudgedApart> apart;
    for (int c = 0; c < look.CategoryCount(); ++c) {
        const CategoryRow& row = look.categories[static_cast<std::size_t>(c)];
        const bool dressesHer = std::find(plan.opponentOrder.begin(), plan.opponentOrder.end(), c) != plan.opponentOrder.end();
        JudgedApart entry{c, row.JudgedRank().empty() ? std::nullopt : row.round,
                          dressesHer ? std::optional<JudgingRound>(row.opponentRound) : std::nullopt};
        // Two empty rounds compare equal, so every entry kept has at least one round, which
        // NotedIn() relies on when it dereferences.
        if (entry.player != entry.opponent) apart.push_back(entry);
    }
    return apart;
}
