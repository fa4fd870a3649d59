#pragma once
// The modern look: 12 categories. A dress, or a top with shorts, is the dress of this look.
#include <array>
#include <string_view>

#include "core/look_definition.h"
#include "core/looks/shared_rows.h"

namespace look_definitions {
namespace modern {
using namespace shared_rows;

inline constexpr std::array<CategoryRow, 12> kRows{{
    Switching(With(Dress, 20), {"TopImage", "ShortsImage"}, {"dressImage"}),
    // A top or shorts replaces the dress and ranks against the dresses; the judging reads
    // TopRank and ShortsRank, which only the start sets.
    {.value = "Top", .stem = "top", .items = 16, .tab = DressTab, .view = Full, .scroller = "TopScroller",
     .list = "TopsList", .sprites = "TopsSprites", .layer = "TopImage", .saveKey = "TopLocked",
     .opponentLayer = "OppoTopImage", .opponentRound = JewelleryRound, .rank = "DressRank", .round = JewelleryRound,
     .judgedRank = "TopRank", .rankedAgainst = "Dress", .readiness = "IsDressTrue", .hides = {"dressImage"},
     .shows = {"TopImage", "ShortsImage"}},
    // She is never dressed in shorts (her shorts layer is a spare one).
    {.value = "Shorts", .stem = "shorts", .items = 12, .tab = DressTab, .view = Full, .scroller = "ShortsScroller",
     .list = "ShortsList", .sprites = "ShortsSprites", .layer = "ShortsImage", .saveKey = "ShortLocked",
     .rank = "DressRank", .round = DressUpRound, .judgedRank = "ShortsRank", .rankedAgainst = "Dress",
     .readiness = "IsDressTrue", .hides = {"dressImage"}, .shows = {"TopImage", "ShortsImage"}},
    With(Hair, 14),
    With(Bangles, 10),
    With(EarRings, 12),
    // Scored for the opponent only: the player's blush is not judged.
    {.value = "BlushOn", .stem = "blush", .items = 10, .tab = FaceTab, .view = Close, .scroller = "BlushOnscroller",
     .list = "blushOnList", .sprites = "blushOnSprites", .layer = "blushOnImage", .saveKey = "BlushonsLocked",
     .opponentLayer = "OppoBlushOnImage", .opponentRound = JewelleryRound, .rank = "BlushOnRank"},
    With(EyeShades, 12),
    With(Lipstick, 12),
    With(NeckLace, 12),
    With(Shoes, 12),
    With(BackGround, 10),
}};

inline constexpr std::array<std::string_view, 12> kSaveOrder{
    "dressLocked",   "TopLocked",     "ShortLocked",     "hairLocked",     "bangelsLocked",  "BlushonsLocked",
    "shoesLocked",   "earRingLocked", "eyeShadesLocked", "lipsTickLocked", "necklaceLocked", "BGLocked"};

inline constexpr std::array<std::string_view, 10> kOpponentOrder{
    "Dress", "Hair", "Bangels", "EarRings", "EyeShades", "Lipstick", "NeckLace", "Shoes", "Top", "BlushOn"};

inline constexpr std::array<SpareOpponentLayer, 1> kSpareOpponentLayers{{{"OppoShortsImage", "shorts"}}};

}  // namespace modern

inline constexpr LookDefinition kModernLook{
    .scene = "MordranLook",
    .controller = "MordranLook",
    .art = "modern",
    .saveRecord = "ModerndecorativeElements",
    .saveSlot = 1,
    .card = {"Modern", "selection/card_modern", true, 5000},
    .categories = modern::kRows,
    .saveOrder = modern::kSaveOrder,
    .opponentOrder = modern::kOpponentOrder,
    .spareOpponentLayers = modern::kSpareOpponentLayers,
};

}  // namespace look_definitions
