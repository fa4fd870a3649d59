/*
 * Defines the bridal lehnga look as constant data, mixing shared rows with four of its own: Bindi,
 * Dupatta, mangalsutar and mala. makePlan turns the layer names in hides and the values in the
 * opponent order into category indexes, and throws on a name it cannot find. The save order names
 * the same categories by saveKey instead, so the two lists cannot be copied from each other.
 */
#pragma once
// The bridal lehnga look: 17 categories, the most of the four.
#include <array>
#include <string_view>

#include "core/look_definition.h"
#include "core/looks/shared_rows.h"

namespace look_definitions {
namespace lehnga {
using namespace shared_rows;

// The player's rounds split these rows 3, 5 and 8: Dress, Shoes and mala for the clothes; Hair,
// EyeShades, Lipstick, Mehndi and Dupatta for the make-up; the other eight for the jewellery.
// BackGround is in none. In the plan, MathaPatti at index 3 hides category 5 and Bindi at index 5
// hides category 3, so moving either row is fine as long as the layer names stay. The backdrop is
// at index 13, not last, so code has to find it through the plan's backdrop field.
inline constexpr std::array<CategoryRow, 17> kRows{{
    With(Dress, 30),
    With(Hair, 14),
    With(Bangles, 12),
    // A matha patti and a bindi are not worn together: each hides the other's layer.
    Switching(With(MathaPatti, 10), {"bindiImage"}),
    With(EarRings, 12),
    {.value = "Bindi", .stem = "bindi", .items = 10, .tab = FaceTab, .view = Close, .scroller = "bindiScroller",
     .list = "bindiList", .sprites = "bindiSprites", .layer = "bindiImage", .saveKey = "bindiLocked",
     .opponentLayer = "oppobindiImage", .opponentRound = JewelleryRound, .rank = "BindiRank", .round = JewelleryRound,
     .hides = {"MathaPattiImage"}},
    With(EyeShades, 12),
    With(Lipstick, 12),
    With(Mehndi, 10),
    With(NeckLace, 14),
    With(NoseRing, 10),
    With(Shoes, 12),
    With(Jhumka, 12),
    With(BackGround, 10),
    // The dupatta keeps its rank in EyeBrowRank: this look has no eyebrows.
    {.value = "Dupatta", .stem = "dupatta", .items = 16, .tab = DressTab, .view = Close, .scroller = "DupattaIScroller",
     .list = "DupattaList", .sprites = "DupattaSprites", .layer = "DupattaImage", .saveKey = "dupattaLocked",
     .opponentLayer = "OppoDupattaImage", .opponentRound = MakeUpRound, .rank = "EyeBrowRank", .round = MakeUpRound},
    {.value = "mangalsutar", .stem = "mangalsutra", .items = 10, .tab = FaceTab, .view = Close,
     .scroller = "mangalsutterScroller", .list = "mangalsutterList", .sprites = "MangalsuttarSprites",
     .layer = "mangalsutterImage", .saveKey = "mangallsutterLocked", .opponentLayer = "OppoMangalsuttarImage",
     .opponentRound = JewelleryRound, .rank = "MangalsutterRank", .round = JewelleryRound},
    {.value = "mala", .stem = "mala", .items = 10, .tab = FaceTab, .view = Close, .scroller = "MalaScroller",
     .list = "malaList", .sprites = "malaSprites", .layer = "MalaImage", .saveKey = "malaLocked",
     .opponentLayer = "oppoMalaImage", .opponentRound = DressUpRound, .rank = "MalaRank", .round = DressUpRound},
}};

// Each of the 17 keys appears once, in an order unlike the rows: mathapattiLocked is second here
// but fourth there. The array has a fixed size, so a dropped key would still compile and leave an
// empty view at the end.
inline constexpr std::array<std::string_view, 17> kSaveOrder{
    "dressLocked",    "mathapattiLocked", "hairLocked",     "bangelsLocked", "shoesLocked",   "earRingLocked",
    "eyeShadesLocked", "lipsTickLocked",  "necklaceLocked", "noseRingLocked", "mehndiLocked", "jhumkaLocked",
    "BGLocked",       "dupattaLocked",    "malaLocked",     "mangallsutterLocked", "bindiLocked"};

// The dupatta takes the place the saree look gives the eyebrows.
inline constexpr std::array<std::string_view, 16> kOpponentOrder{
    "Dress",    "Hair",     "Bangels", "MathaPatti", "EarRings", "Dupatta", "EyeShades",   "Lipstick",
    "Mehndi",   "NeckLace", "NoseRing", "Shoes",     "Jhumka",   "mala",    "mangalsutar", "Bindi"};

}  // namespace lehnga

// The spelling of a category differs between fields, as with mangalsutar, mangalsutter and
// mangallsutter, so copy each string from the field it must match.
inline constexpr LookDefinition kLehngaLook{
    .scene = "IndianLehngaLook",
    .controller = "IndianLehngaLook",
    .art = "lehnga",
    .saveRecord = "lehngaLookeElements",
    .saveSlot = 0,
    .card = {"Lehnga", "selection/card_lehnga", true, 3000},
    .categories = lehnga::kRows,
    .saveOrder = lehnga::kSaveOrder,
    .opponentOrder = lehnga::kOpponentOrder,
};

}  // namespace look_definitions
