/*
 * Resolves the names in a look's rows into integer indexes and keeps one finished plan per look.
 * LookPlan::Of calls makePlan when it has no plan for a look's address; makePlan numbers ranks and
 * flags through slotOf and checks references to categories and layers through indexOrThrow. Names
 * are held as views and the look by pointer, so a look must outlive its plan and stay at its
 * address.
 */
#include "core/look_plan.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Equal names share a slot because a name is added only when the search misses it: the modern
// look's Dress, Top and Shorts rows all name DressRank and all get slot 0.
int slotOf(std::vector<std::string_view>& names, std::string_view name) {
    if (name.empty()) return -1;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

int indexOrThrow(int index, std::string_view what, std::string_view name) {
    if (index < 0) throw std::logic_error("the look names no " + std::string(what) + " \"" + std::string(name) + "\"");
    return index;
}

LookPlan makePlan(const LookDefinition& look) {
    LookPlan plan;
    plan.look = &look;
    for (const CategoryRow& row : look.categories) {
        CategoryPlan c;
        c.rank = slotOf(plan.rankNames, row.rank);
        c.judgedRank = slotOf(plan.rankNames, row.JudgedRank());
        // This row is not pushed yet, so the current size is its own index: without rankedAgainst
        // it ranks against itself.
        c.rankedAgainst = row.rankedAgainst.empty()
                              ? static_cast<int>(plan.categories.size())
                              : indexOrThrow(look.IndexOf(row.rankedAgainst), "category", row.rankedAgainst);
        c.readiness = slotOf(plan.flagNames, row.readiness);
        for (const std::string_view layer : row.hides)
            if (!layer.empty()) c.hides.push_back(indexOrThrow(look.IndexOfLayer(layer), "layer", layer));
        for (const std::string_view layer : row.shows)
            if (!layer.empty()) c.shows.push_back(indexOrThrow(look.IndexOfLayer(layer), "layer", layer));
        if (row.backdrop) plan.backdrop = static_cast<int>(plan.categories.size());
        plan.categories.push_back(std::move(c));
    }
    for (int c = 0; c < look.CategoryCount(); ++c) {
        const CategoryRow& row = look.categories[static_cast<std::size_t>(c)];
        if (!row.round) continue;
        auto& slots = plan.playerRounds[static_cast<std::size_t>(*row.round)];
        const int judged = plan.categories[static_cast<std::size_t>(c)].judgedRank;
        // Without the search, two rows with one judged rank would count it twice in the round.
        if (judged >= 0 && std::find(slots.begin(), slots.end(), judged) == slots.end()) slots.push_back(judged);
    }
    std::vector<int> order;
    for (const std::string_view value : look.opponentOrder)
        order.push_back(indexOrThrow(look.IndexOf(value), "category", value));
    if (order.empty())
        for (int c = 0; c < look.CategoryCount(); ++c) order.push_back(c);
    // Runs for the row-order fallback too, so the saree look's 14 rows give 0 to 12 and drop the
    // backdrop at 13.
    for (const int c : order)
        if (!look.categories[static_cast<std::size_t>(c)].opponentLayer.empty()) plan.opponentOrder.push_back(c);
    plan.makeUpCategory = indexOrThrow(look.IndexOf(look.makeUpCategory), "category", look.makeUpCategory);
    return plan;
}

}  // namespace

int LookPlan::RankSlot(std::string_view name) const {
    const auto found = std::find(rankNames.begin(), rankNames.end(), name);
    return found == rankNames.end() ? -1 : static_cast<int>(found - rankNames.begin());
}

int LookPlan::FlagSlot(std::string_view name) const {
    const auto found = std::find(flagNames.begin(), flagNames.end(), name);
    return found == flagNames.end() ? -1 : static_cast<int>(found - flagNames.begin());
}

const LookPlan& LookPlan::Of(const LookDefinition& look) {
    static std::map<const LookDefinition*, std::unique_ptr<LookPlan>> plans;
    // If makePlan throws, the entry stays null and the next call tries again.
    auto& plan = plans[&look];
    if (!plan) plan = std::make_unique<LookPlan>(makePlan(look));
    return *plan;
}
