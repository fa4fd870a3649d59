#pragma once
// The categories on which the two sides of a battle are judged in different rounds: the
// player's hair counts with her make-up and the opponent's with her clothes, and a category
// may count for one side only. The "Why?" sheet says so in the rounds they touch, so that
// two columns judged on different things never read as a contradiction.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/look_definition.h"
#include "core/look_plan.h"

struct JudgedApart {
    int category = -1;
    // The round of each side; none when that side is not judged on the category.
    std::optional<JudgingRound> player;
    std::optional<JudgingRound> opponent;

    // The sheet says it once, in the first of its rounds: the sentence names both.
    JudgingRound NotedIn() const {
        if (player && opponent) return std::min(*player, *opponent);
        return player ? *player : *opponent;
    }
};

// In category order.
std::vector<JudgedApart> CategoriesJudgedApart(const LookDefinition& look, const LookPlan& plan);
