/*
 * Provides constant category rows together with short names for the enum values they use. Looks
 * pull these in with a using-directive, then pass a row through With to set its strip length and,
 * where a put-on affects other layers, through Switching. Both helpers work on copies, so one
 * look's changes never reach another's rows. The strings are looked up by exact spelling
 * elsewhere, so an edit here affects every look that lists the row.
 */
#pragma once
// The category rows that several looks share: their parts carry the same names in every look
// that has the category, so one row serves them all. A look's definition lists these, with
// its own strip length, beside the rows of its own categories.
#include "core/look_definition.h"

namespace shared_rows {

// These aliases keep the rows short; they are inline so that several source files can include the
// header and share them.
inline constexpr auto Full = ViewPosition::FullFigure;
inline constexpr auto Close = ViewPosition::CloseUp;
// Rounds and tabs are separate enums that happen to share member names. A row sets them
// independently: Hair sits in DressTab but is judged in MakeUpRound.
inline constexpr auto DressUpRound = JudgingRound::DressUp;
inline constexpr auto MakeUpRound = JudgingRound::MakeUp;
inline constexpr auto JewelleryRound = JudgingRound::Jewellery;
inline constexpr auto DressTab = TabGroup::DressUp;
inline constexpr auto FaceTab = TabGroup::MakeUp;

// A shared row with this look's strip length.
constexpr CategoryRow With(CategoryRow row, int items) {
    // The shared rows leave items unset, so a look has to give a length here: With(Dress, 24) for
    // casual, With(Dress, 30) for lehnga.
    row.items = items;
    return row;
}

// A shared row whose put-on also hides and shows other layers of the look.
constexpr CategoryRow Switching(CategoryRow row, std::array<std::string_view, 2> hides,
                                std::array<std::string_view, 2> shows = {}) {
    // Both lists are replaced, not extended, so leaving out shows clears it. Each holds two names;
    // a single name leaves the other empty, and makePlan skips empty ones.
    row.hides = hides;
    row.shows = shows;
    return row;
}

// The modern look's Top and Shorts rows reuse this row's DressRank and IsDressTrue, so all three
// share one rank slot and one flag slot. Renaming either string only here would split them.
inline constexpr CategoryRow Dress{
    .value = "Dress", .stem = "dress", .tab = DressTab, .view = Full, .scroller = "dressScroller", .list = "dressList",
    .sprites = "dressSprites", .layer = "dressImage", .saveKey = "dressLocked", .opponentLayer = "oppodressImage",
    .opponentRound = DressUpRound, .rank = "DressRank", .round = DressUpRound, .readiness = "IsDressTrue",
    .wornAtStart = true};

// Judged with the make-up for the player, with the clothes for the opponent.
inline constexpr CategoryRow Hair{
    .value = "Hair", .stem = "hair", .tab = DressTab, .view = Close, .scroller = "hairScrolleer", .list = "hairList",
    .sprites = "hairSprites", .layer = "hairImage", .saveKey = "hairLocked", .opponentLayer = "oppohairImage",
    .opponentRound = DressUpRound, .rank = "HairRank", .round = MakeUpRound, .readiness = "IsHairTrue",
    .wornAtStart = true};

// The value is spelled Bangels while the constant is Bangles; opponent orders have to use the
// value, or makePlan throws.
inline constexpr CategoryRow Bangles{
    .value = "Bangels", .stem = "bangles", .tab = FaceTab, .view = Full, .scroller = "BangelsScroller",
    .list = "BangelsList", .sprites = "BangelsSprites", .layer = "BangelsImage", .saveKey = "bangelsLocked",
    .opponentLayer = "oppobangelImage", .opponentRound = JewelleryRound, .rank = "BangelsRank", .round = JewelleryRound,
    .readiness = "IsBangleTrue", .takeOff = true};

// Has no readiness flag, so its slot is -1 and the ready control does not wait for it.
inline constexpr CategoryRow EarRings{
    .value = "EarRings", .stem = "earrings", .tab = FaceTab, .view = Close, .scroller = "earRingScroller",
    .list = "earRingsList", .sprites = "earRingsSprites", .layer = "earRingsImage", .saveKey = "earRingLocked",
    .opponentLayer = "oppoearRingImage", .opponentRound = JewelleryRound, .rank = "EarRingsRank",
    .round = JewelleryRound, .takeOff = true};

// Player and opponent are both scored for this in the make-up round, unlike Hair, where the two
// rounds differ.
inline constexpr CategoryRow EyeShades{
    .value = "EyeShades", .stem = "eyeshades", .tab = FaceTab, .view = Close, .scroller = "EyeShadesScroller",
    .list = "EyeShadesList", .sprites = "EyeShadesSprites", .layer = "EyeShadesImage", .saveKey = "eyeShadesLocked",
    .opponentLayer = "oppoeyeShadesImage", .opponentRound = MakeUpRound, .rank = "EyeShadesRank", .round = MakeUpRound,
    .takeOff = true};

// Worn from the start like Dress and Hair, but without a readiness flag of its own.
inline constexpr CategoryRow Lipstick{
    .value = "Lipstick", .stem = "lipstick", .tab = FaceTab, .view = Close, .scroller = "lipstickScroller",
    .list = "lipstickList", .sprites = "lipsTickSprites", .layer = "lipstickImage", .saveKey = "lipsTickLocked",
    .opponentLayer = "oppolipstickImage", .opponentRound = MakeUpRound, .rank = "LipstickRank", .round = MakeUpRound,
    .wornAtStart = true};

// The last flag in the casual plan: the rows give IsDressTrue 0, IsHairTrue 1, IsBangleTrue 2 and
// IsNecklacetrue 3. The lower-case t is part of the name, and RankSlot and FlagSlot compare
// exactly.
inline constexpr CategoryRow NeckLace{
    .value = "NeckLace", .stem = "necklace", .tab = FaceTab, .view = Close, .scroller = "necklaceScroller",
    .list = "neckLaceList", .sprites = "necklaceSprites", .layer = "neckLaceImage", .saveKey = "necklaceLocked",
    .opponentLayer = "opponeckLaceImage", .opponentRound = JewelleryRound, .rank = "NeckLaceRank",
    .round = JewelleryRound, .readiness = "IsNecklacetrue", .takeOff = true};

// Belongs to the clothes for tab and for both rounds, yet carries no readiness flag.
inline constexpr CategoryRow Shoes{
    .value = "Shoes", .stem = "shoes", .tab = DressTab, .view = Full, .scroller = "shoeScroller", .list = "ShoesList",
    .sprites = "ShoesSprites", .layer = "shoesImage", .saveKey = "shoesLocked", .opponentLayer = "opposhoesImage",
    .opponentRound = DressUpRound, .rank = "ShoesRank", .round = DressUpRound, .takeOff = true};

// Not ranked, not judged, never on the opponent: the scene's backdrop.
inline constexpr CategoryRow BackGround{
    .value = "BackGround", .stem = "background", .tab = DressTab, .view = Full, .scroller = "BgScroller",
    .list = "backgroundList", .sprites = "backgroundSprites", .layer = "BgImage", .saveKey = "BGLocked",
    .backdrop = true};

// The two bridal looks' own categories.
inline constexpr CategoryRow MathaPatti{
    .value = "MathaPatti", .stem = "mathapatti", .tab = FaceTab, .view = Close, .scroller = "MathaPattiScroller",
    .list = "MathaPattiList", .sprites = "MathaPattiSprites", .layer = "MathaPattiImage", .saveKey = "mathapattiLocked",
    .opponentLayer = "oppomathaPatiImage", .opponentRound = JewelleryRound, .rank = "MathaPattiRank",
    .round = JewelleryRound};

// Shows the full figure although it is in the face tab, so the view cannot be derived from the
// tab.
inline constexpr CategoryRow Mehndi{
    .value = "Mehndi", .stem = "mehndi", .tab = FaceTab, .view = Full, .scroller = "MehndiScroller",
    .list = "mehndiList", .sprites = "mehndiSprites", .layer = "MehndiImage", .saveKey = "mehndiLocked",
    .opponentLayer = "oppomehndiImage", .opponentRound = MakeUpRound, .rank = "MehndiRank", .round = MakeUpRound};

// The opponent's layer is oppNosering, without the oppo prefix and Image ending of most rows;
// layer names cannot be built from the stem.
inline constexpr CategoryRow NoseRing{
    .value = "NoseRing", .stem = "nosering", .tab = FaceTab, .view = Close, .scroller = "NoseRingScroller",
    .list = "noseRingList", .sprites = "noseRingSprites", .layer = "NoseRingImage", .saveKey = "noseRingLocked",
    .opponentLayer = "oppNosering", .opponentRound = JewelleryRound, .rank = "NoseRingRank", .round = JewelleryRound};

// Separate from EarRings, with its own layer and rank. Neither row hides the other, so both can be
// worn and both count in the jewellery round.
inline constexpr CategoryRow Jhumka{
    .value = "Jhumka", .stem = "jhumka", .tab = FaceTab, .view = Full, .scroller = "JhumkaScroller",
    .list = "jhumkaList", .sprites = "jhumkaSprites", .layer = "JhumkaImage", .saveKey = "jhumkaLocked",
    .opponentLayer = "OppoJhumka", .opponentRound = JewelleryRound, .rank = "JhumkaRank", .round = JewelleryRound};

}  // namespace shared_rows
