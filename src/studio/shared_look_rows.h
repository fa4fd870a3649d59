/*
 * Builds category rows as values from the member pointers of whichever look is given as L. A row
 * is instantiated just for the looks that call it, so a look without the category needs none of
 * its fields, while one that lists it must have them all under these spellings. LOOK_FIELD also
 * stores the spelling as the scene object's name, so renaming such a field changes the object
 * looked for. Members a row doesn't set keep LookCategory's defaults, and those it sets must
 * follow the declaration order there.
 */
#pragma once
// The category rows that several looks share: their fields carry the same names in every look
// that has the category, so one row serves them all. A look's table lists these beside the
// rows of its own categories.
#include <vector>

#include "studio/look_table.h"

namespace shared_look_rows {
using namespace look_table_terms;

// Worn from the start, so DressRank begins at 1 and not at -1. There is no takeOff: a put-on
// replaces the dress.
template <class L>
LookCategory<L> Dress() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    return {.scroller = LOOK_FIELD(Ui, dressScroller), .items = &L::dressList, .sprites = &L::dressSprites,
            .modelImage = LOOK_FIELD(Ui, dressImage), .lockList = &L::LockRecord::dressLocked, .view = Full,
            .rank = &L::DressRank, .round = DressUpRound, .opponent = {LOOK_FIELD(Op, oppodressImage), DressUpRound},
            .readiness = &L::IsDressTrue, .wornAtStart = true};
}

// Judged with the make-up for the player, with the clothes for the opponent.
template <class L>
LookCategory<L> Hair() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // The two rounds are independent: PlayerRounds reads .round, while OpponentRows copies the one
    // inside .opponent. Changing one side leaves the other's scoring as it is.
    return {.scroller = LOOK_FIELD(Ui, hairScrolleer), .items = &L::hairList, .sprites = &L::hairSprites,
            .modelImage = LOOK_FIELD(Ui, hairImage), .lockList = &L::LockRecord::hairLocked, .view = Close,
            .rank = &L::HairRank, .round = MakeUpRound, .opponent = {LOOK_FIELD(Op, oppohairImage), DressUpRound},
            .readiness = &L::IsHairTrue, .wornAtStart = true};
}

// Starts unworn with its rank at -1, and can be taken off again. It also names a readiness flag,
// as dress, hair and necklace do.
template <class L>
LookCategory<L> Bangles() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    return {.scroller = LOOK_FIELD(Ui, BangelsScroller), .items = &L::BangelsList, .sprites = &L::BangelsSprites,
            .modelImage = LOOK_FIELD(Ui, BangelsImage), .lockList = &L::LockRecord::bangelsLocked, .view = Full,
            .rank = &L::BangelsRank, .round = JewelleryRound,
            .opponent = {LOOK_FIELD(Op, oppobangelImage), JewelleryRound}, .readiness = &L::IsBangleTrue,
            .takeOff = true};
}

template <class L>
LookCategory<L> EarRings() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // No readiness flag is named, so putting on earrings sets none; the rank still counts in the
    // jewellery round.
    return {.scroller = LOOK_FIELD(Ui, earRingScroller), .items = &L::earRingsList, .sprites = &L::earRingsSprites,
            .modelImage = LOOK_FIELD(Ui, earRingsImage), .lockList = &L::LockRecord::earRingLocked, .view = Close,
            .rank = &L::EarRingsRank, .round = JewelleryRound,
            .opponent = {LOOK_FIELD(Op, oppoearRingImage), JewelleryRound}, .takeOff = true};
}

template <class L>
LookCategory<L> EyeShades() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // Optional like the earrings: it can be taken off, and the rank stays at -1 until something is
    // put on.
    return {.scroller = LOOK_FIELD(Ui, EyeShadesScroller), .items = &L::EyeShadesList, .sprites = &L::EyeShadesSprites,
            .modelImage = LOOK_FIELD(Ui, EyeShadesImage), .lockList = &L::LockRecord::eyeShadesLocked, .view = Close,
            .rank = &L::EyeShadesRank, .round = MakeUpRound,
            .opponent = {LOOK_FIELD(Op, oppoeyeShadesImage), MakeUpRound}, .takeOff = true};
}

template <class L>
LookCategory<L> Lipstick() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // The third shared row worn from the start, after dress and hair. It differs from them in
    // having no readiness flag.
    return {.scroller = LOOK_FIELD(Ui, lipstickScroller), .items = &L::lipstickList, .sprites = &L::lipsTickSprites,
            .modelImage = LOOK_FIELD(Ui, lipstickImage), .lockList = &L::LockRecord::lipsTickLocked, .view = Close,
            .rank = &L::LipstickRank, .round = MakeUpRound,
            .opponent = {LOOK_FIELD(Op, oppolipstickImage), MakeUpRound}, .wornAtStart = true};
}

template <class L>
LookCategory<L> NeckLace() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // Has both a readiness flag and takeOff, the same combination as the bangles, but is shown
    // close up.
    return {.scroller = LOOK_FIELD(Ui, necklaceScroller), .items = &L::neckLaceList, .sprites = &L::necklaceSprites,
            .modelImage = LOOK_FIELD(Ui, neckLaceImage), .lockList = &L::LockRecord::necklaceLocked, .view = Close,
            .rank = &L::NeckLaceRank, .round = JewelleryRound,
            .opponent = {LOOK_FIELD(Op, opponeckLaceImage), JewelleryRound}, .readiness = &L::IsNecklacetrue,
            .takeOff = true};
}

template <class L>
LookCategory<L> Shoes() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // Shares the dress-up round with the dress for player and opponent alike, so both ranks go
    // into one sum.
    return {.scroller = LOOK_FIELD(Ui, shoeScroller), .items = &L::ShoesList, .sprites = &L::ShoesSprites,
            .modelImage = LOOK_FIELD(Ui, shoesImage), .lockList = &L::LockRecord::shoesLocked, .view = Full,
            .rank = &L::ShoesRank, .round = DressUpRound, .opponent = {LOOK_FIELD(Op, opposhoesImage), DressUpRound},
            .takeOff = true};
}

// Not ranked, not judged, never on the opponent: the scene's backdrop.
template <class L>
LookCategory<L> BackGround() {
    using Ui = typename L::UiElements;
    // The unset fields are what keep the backdrop out: RankFields skips a null rank, PlayerRounds
    // a row without a round, and OpponentRows one without an opponent picture. A round must not be
    // given without a rank, since PlayerRounds would then add a null field to the sum.
    return {.scroller = LOOK_FIELD(Ui, BgScroller), .items = &L::backgroundList, .sprites = &L::backgroundSprites,
            .modelImage = LOOK_FIELD(Ui, BgImage), .lockList = &L::LockRecord::BGLocked, .view = Full,
            .backdrop = true};
}

// The two bridal looks' own categories.
template <class L>
LookCategory<L> MathaPatti() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // Neither takeOff nor readiness is set, which also holds for the three rows below: the
    // category is ranked and judged but has no part in the flags.
    return {.scroller = LOOK_FIELD(Ui, MathaPattiScroller), .items = &L::MathaPattiList,
            .sprites = &L::MathaPattiSprites, .modelImage = LOOK_FIELD(Ui, MathaPattiImage),
            .lockList = &L::LockRecord::mathapattiLocked, .view = Close, .rank = &L::MathaPattiRank,
            .round = JewelleryRound, .opponent = {LOOK_FIELD(Op, oppomathaPatiImage), JewelleryRound}};
}

template <class L>
LookCategory<L> Mehndi() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // View and round are separate choices: this is judged as make-up although the model stands at
    // full figure.
    return {.scroller = LOOK_FIELD(Ui, MehndiScroller), .items = &L::mehndiList, .sprites = &L::mehndiSprites,
            .modelImage = LOOK_FIELD(Ui, MehndiImage), .lockList = &L::LockRecord::mehndiLocked, .view = Full,
            .rank = &L::MehndiRank, .round = MakeUpRound, .opponent = {LOOK_FIELD(Op, oppomehndiImage), MakeUpRound}};
}

template <class L>
LookCategory<L> NoseRing() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // The opponent's field is spelt oppNosering, without the "oppo" of the other rows; the scene
    // object is found by that exact spelling.
    return {.scroller = LOOK_FIELD(Ui, NoseRingScroller), .items = &L::noseRingList, .sprites = &L::noseRingSprites,
            .modelImage = LOOK_FIELD(Ui, NoseRingImage), .lockList = &L::LockRecord::noseRingLocked, .view = Close,
            .rank = &L::NoseRingRank, .round = JewelleryRound, .opponent = {LOOK_FIELD(Op, oppNosering), JewelleryRound}};
}

template <class L>
LookCategory<L> Jhumka() {
    using Ui = typename L::UiElements;
    using Op = typename L::Opponent;
    // Judged with the jewellery but shown at full figure, as the bangles are, while the earrings
    // use the close view.
    return {.scroller = LOOK_FIELD(Ui, JhumkaScroller), .items = &L::jhumkaList, .sprites = &L::jhumkaSprites,
            .modelImage = LOOK_FIELD(Ui, JhumkaImage), .lockList = &L::LockRecord::jhumkaLocked, .view = Full,
            .rank = &L::JhumkaRank, .round = JewelleryRound, .opponent = {LOOK_FIELD(Op, OppoJhumka), JewelleryRound}};
}

// A shared row whose put-on also hides and shows other layers of the look.
template <class L>
LookCategory<L> Switching(LookCategory<L> row, std::vector<typename LookCategory<L>::Layer> hides,
                          std::vector<typename LookCategory<L>::Layer> shows = {}) {
    // Both lists are replaced, not extended, so a row that already switches layers would lose its
    // earlier ones. Leaving out shows gives an empty list.
    row.hidesOnPutOn = std::move(hides);
    row.showsOnPutOn = std::move(shows);
    // The row was taken by value, so this is a changed copy. The modern look uses it to make its
    // dress hide the top and shorts, while a plain Dress() row in another look switches nothing.
    return row;
}

}  // namespace shared_look_rows
