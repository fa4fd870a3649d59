/*
 * Defines the saree look as constant data, built from shared rows and one of its own, EyeBrow. It
 * sets no opponent order, so the order of the rows also decides how the opponent is dressed.
 */
#pragma once
// The saree look: 14 categories. Its scene shows the dress strip itself at start.
#include <array>
#include <string_view>

#include "core/look_definition.h"
#include "core/looks/shared_rows.h"

namespace look_definitions {
namespace saree {
using namespace shared_rows;

// EyeBrow at index 5 is sixth in the opponent's dressing order, right after EarRings. MathaPatti
// is not wrapped in Switching as in the lehnga look: there is no bindiImage layer here, and
// makePlan throws on an unknown layer.
inline constexpr std::array<CategoryRow, 14> kRows{{
    With(Dress, 28),
    With(Hair, 14),
    With(Bangles, 12),
    With(MathaPatti, 10),
    With(EarRings, 12),
    {.value = "EyeBrow", .stem = "eyebrow", .items = 10, .tab = FaceTab, .view = Close, .scroller = "EyeBrowScroller",
     .list = "EyeBrowList", .sprites = "EyeBrowSprites", .layer = "EyeBrowImage", .saveKey = "eyeBrowLocked",
     .opponentLayer = "oppoeyeBrowImage", .opponentRound = MakeUpRound, .rank = "EyeBrowRank", .round = MakeUpRound},
    With(EyeShades, 12),
    With(Lipstick, 12),
    With(Mehndi, 10),
    With(NeckLace, 14),
    With(NoseRing, 10),
    With(Shoes, 12),
    With(Jhumka, 12),
    With(BackGround, 10),
}};

// Holds saveKey strings, not values, and puts the eyebrows second although their row is sixth.
inline constexpr std::array<std::string_view, 14> kSaveOrder{
    "dressLocked",   "eyeBrowLocked",  "mathapattiLocked", "hairLocked",     "bangelsLocked",
    "shoesLocked",   "earRingLocked",  "eyeShadesLocked",  "lipsTickLocked", "necklaceLocked",
    "noseRingLocked", "mehndiLocked",  "jhumkaLocked",     "BGLocked"};

}  // namespace saree

// A new row placed between others also changes the opponent's dressing order, unless an explicit
// opponentOrder is added.
inline constexpr LookDefinition kSareeLook{
    .scene = "IndianSahreeLook",
    .controller = "SarheeDressUp",
    .art = "saree",
    .saveRecord = "sarheeDressUpElements",
    .saveSlot = 2,
    .card = {"Saree", "selection/card_saree", true, 1500},
    .categories = saree::kRows,
    .saveOrder = saree::kSaveOrder,
    .showsDressScrollerAtStart = false,
    // This look's stage sends a beaten opponent down as well as off to the side.
    .opponentExit = {1500.0f, -1500.0f, 0.0f},
};

}  // namespace look_definitions
