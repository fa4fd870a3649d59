/*
 * Defines the casual look as constant data: its rows, the order of its save keys and the order the
 * opponent is dressed in. Rows and save order are tied together by saveKey, rows and opponent
 * order by value, so a renamed string has to change in both places.
 */
#pragma once
// The casual look: 11 categories; the dress strip is the long one.
#include <array>
#include <string_view>

#include "core/look_definition.h"
#include "core/looks/shared_rows.h"

namespace look_definitions {
namespace casual {
using namespace shared_rows;

// A row's position is its category index in the LookPlan, so moving a row renumbers the
// categories.
inline constexpr std::array<CategoryRow, 11> kRows{{
    With(Dress, 24),
    With(Hair, 16),
    With(Bangles, 12),
    {.value = "Glasses", .stem = "glasses", .items = 10, .tab = FaceTab, .view = Close, .scroller = "glassesScroller",
     .list = "glassesList", .sprites = "glassesSprites", .layer = "glassesImage", .saveKey = "GlassesLocked",
     .opponentLayer = "OppoglassesImage", .opponentRound = JewelleryRound, .rank = "glassesRank",
     .round = JewelleryRound},
    With(EarRings, 14),
    With(EyeShades, 12),
    With(Lipstick, 12),
    With(NeckLace, 14),
    // Judged with the clothes for the player, with the make-up for the opponent.
    {.value = "Bouquet", .stem = "bouquet", .items = 10, .tab = DressTab, .view = Full, .scroller = "BouquetScroller",
     .list = "BouquetList", .sprites = "BouquetSprites", .layer = "BouquetImage", .saveKey = "bouquetLocked",
     .opponentLayer = "OppoBouquetImage", .opponentRound = MakeUpRound, .rank = "BouquetRank", .round = DressUpRound},
    With(Shoes, 12),
    With(BackGround, 10),
}};

// Not the row order: the necklace comes before the lipstick here, after it in the rows.
inline constexpr std::array<std::string_view, 11> kSaveOrder{
    "dressLocked",    "hairLocked",     "bangelsLocked", "GlassesLocked", "earRingLocked", "eyeShadesLocked",
    "necklaceLocked", "lipsTickLocked", "bouquetLocked", "shoesLocked",   "BGLocked"};

// By row index this is 0, 1, 2, 3, 4, 8, 5, 6, 7, 9: the bouquet moves ahead of the eye shades,
// and the backdrop is left out.
inline constexpr std::array<std::string_view, 10> kOpponentOrder{
    "Dress", "Hair", "Bangels", "Glasses", "EarRings", "Bouquet", "EyeShades", "Lipstick", "NeckLace", "Shoes"};

}  // namespace casual

// Being inline, this is one object with one address in the whole program, which LookPlan::Of
// relies on to find its plan.
inline constexpr LookDefinition kCasualLook{
    .scene = "CasualLook",
    .controller = "CasualLook",
    .art = "casual",
    .saveRecord = "casualElements",
    .saveSlot = 3,
    .card = {"Casual", "selection/card_casual", false, 0},
    .categories = casual::kRows,
    .saveOrder = casual::kSaveOrder,
    .opponentOrder = casual::kOpponentOrder,
};

}  // namespace look_definitions
