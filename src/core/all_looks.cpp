#include "core/all_looks.h"

#include <array>
#include <cstddef>

// The list itself is the looks' data file, src/core/looks/looks.json (read as the build is
// configured, see cmake/look_data.cmake): a look is registered by its entry there.
#include "core/looks/look_list.h"

namespace {
constexpr auto kLooks = [] {
    std::array<const LookDefinition*, look_list::kLooks.size()> looks{};
    for (std::size_t i = 0; i < looks.size(); ++i) looks[i] = look_list::kLooks[i].definition;
    return looks;
}();

// The data file's entry of a look says what the tools read of it: its art folder, its
// controller class and, per category in value order, the stem, strip, strip length and tab.
constexpr bool EntryAgrees(const look_list::LookEntry& entry) {
    const LookDefinition& look = *entry.definition;
    if (look.art != entry.name || look.controller != entry.controller) return false;
    if (look.categories.size() != entry.categories.size()) return false;
    for (std::size_t i = 0; i < entry.categories.size(); ++i) {
        const CategoryRow& row = look.categories[i];
        const look_list::CategoryFacts& facts = entry.categories[i];
        if (row.stem != facts.stem || row.scroller != facts.scroller || row.items != facts.items || row.tab != facts.tab)
            return false;
    }
    return true;
}

// What a definition's rows must agree on, checked as the game is compiled: each lock list
// saved once, and every category and layer a row or the look names is one of the look's.
constexpr bool RowsAgree(const LookDefinition& look) {
    if (look.saveOrder.size() != look.categories.size()) return false;
    int backdrops = 0;
    for (const CategoryRow& row : look.categories) {
        int saved = 0;
        for (std::size_t i = 0; i < look.saveOrder.size(); ++i) saved += look.saveOrder[i] == row.saveKey ? 1 : 0;
        if (saved != 1) return false;
        if (!row.rankedAgainst.empty() && look.IndexOf(row.rankedAgainst) < 0) return false;
        for (std::size_t i = 0; i < row.hides.size(); ++i)
            if (!row.hides[i].empty() && look.IndexOfLayer(row.hides[i]) < 0) return false;
        for (std::size_t i = 0; i < row.shows.size(); ++i)
            if (!row.shows[i].empty() && look.IndexOfLayer(row.shows[i]) < 0) return false;
        backdrops += row.backdrop ? 1 : 0;
    }
    for (std::size_t i = 0; i < look.opponentOrder.size(); ++i)
        if (look.IndexOf(look.opponentOrder[i]) < 0) return false;
    return backdrops <= 1 && look.IndexOf(look.makeUpCategory) >= 0;
}

constexpr bool LooksAgree() {
    for (std::size_t a = 0; a < kLooks.size(); ++a) {
        if (!RowsAgree(*kLooks[a]) || !EntryAgrees(look_list::kLooks[a])) return false;
        for (std::size_t b = a + 1; b < kLooks.size(); ++b)
            if (kLooks[a]->scene == kLooks[b]->scene || kLooks[a]->saveSlot == kLooks[b]->saveSlot ||
                kLooks[a]->saveRecord == kLooks[b]->saveRecord)
                return false;
    }
    return true;
}
static_assert(LooksAgree(), "a look's rows name a category, layer or lock list it does not have, its entry in "
                            "looks.json tells other categories, or two looks share a scene, save slot or save record");
}  // namespace

std::span<const LookDefinition* const> AllLooks() { return kLooks; }

const LookDefinition* LookOfScene(std::string_view scene) {
    for (const LookDefinition* look : kLooks)
        if (look->scene == scene) return look;
    return nullptr;
}
