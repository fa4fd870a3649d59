#pragma once
// What follows from a look's rows, worked out once per look: each rank and readiness flag as
// a slot (rows that name the same rank or flag share its slot), each category's slots and the
// categories its put-on switches, the ranks each round sums, the opponent's dressing order,
// the make-up tab's category and the backdrop. The controller keeps its runtime state in
// arrays indexed by these slots and by category.
#include <array>
#include <string_view>
#include <vector>

#include "core/look_definition.h"

struct CategoryPlan {
    // Slots in LookPlan::rankNames; -1 for none.
    int rank = -1;
    // The rank the judging and the opponent read.
    int judgedRank = -1;
    // The category whose strip length ranks a put-on.
    int rankedAgainst = -1;
    // Slot in LookPlan::flagNames; -1 for none.
    int readiness = -1;
    // Categories whose layers a put-on hides and shows.
    std::vector<int> hides;
    std::vector<int> shows;
};

struct LookPlan {
    const LookDefinition* look = nullptr;
    // Every rank of the look, each once, in the order the rows first name them.
    std::vector<std::string_view> rankNames;
    // Every readiness flag, each once, in category order: the ready control waits for all.
    std::vector<std::string_view> flagNames;
    // Entry i is the category of value i.
    std::vector<CategoryPlan> categories;
    // Per round, the judged rank slots the player's score sums, each once, in category order.
    std::array<std::vector<int>, kJudgingRounds> playerRounds;
    // The categories the opponent can be dressed in, in her dressing order.
    std::vector<int> opponentOrder;
    int makeUpCategory = 0;
    // The backdrop's category, or -1.
    int backdrop = -1;

    // The slot of the rank named `name`, or -1.
    int RankSlot(std::string_view name) const;
    int FlagSlot(std::string_view name) const;

    // The plan of `look`, made on first use and kept.
    static const LookPlan& Of(const LookDefinition& look);
};
