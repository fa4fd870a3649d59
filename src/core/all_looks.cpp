#include "core/all_looks.h"

#include <array>

#include "core/looks/casual_definition.h"
#include "core/looks/lehnga_definition.h"
#include "core/looks/modern_definition.h"
#include "core/looks/saree_definition.h"

namespace {
constexpr std::array<const LookDefinition*, 4> kLooks{
    &look_definitions::kCasualLook,
    &look_definitions::kSareeLook,
    &look_definitions::kLehngaLook,
    &look_definitions::kModernLook,
};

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
        if (!RowsAgree(*kLooks[a])) return false;
        for (std::size_t b = a + 1; b < kLooks.size(); ++b)
            if (kLooks[a]->scene == kLooks[b]->scene || kLooks[a]->saveSlot == kLooks[b]->saveSlot ||
                kLooks[a]->saveRecord == kLooks[b]->saveRecord)
                return false;
    }
    return true;
}
static_assert(LooksAgree(), "a look's rows name a category, layer or lock list it does not have, or two looks share a "
                            "scene, save slot or save record");
}  // namespace

std::span<const LookDefinition* const> AllLooks() { return kLooks; }

const LookDefinition* LookOfScene(std::string_view scene) {
    for (const LookDefinition* look : kLooks)
        if (look->scene == scene) return look;
    return nullptr;
}
