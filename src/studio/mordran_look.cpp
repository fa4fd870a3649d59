/*
 * Binds the modern look's twelve categories to its fields, nine through the shared rows and three
 * (top, shorts, blush) written out here. The dress and the pair of top and shorts exclude each
 * other: each of the three rows hides the other outfit's layers and shows its own. All three name
 * the same DressRank and IsDressTrue, so either outfit counts as the dress.
 */
#include "studio/mordran_look.h"

#include "studio/shared_look_rows.h"

// The table is a function-local static: the first call builds it and later calls return a
// reference to the same object.
const LookTable<MordranLook>& MordranLook::Table() {
    using L = MordranLook;
    using Ui = MordranLookUiElements;
    using Op = MordranLookLookOpponent;
    using C = MordranLookSelectedItem;
    using namespace shared_look_rows;
    // Rows must stand in the order of MordranLookSelectedItem, because OpponentRows indexes them
    // by value: Hair = 3 is the fourth row. A filled opponentOrder replaces category order
    // entirely, so a category missing from it is not worn by the opponent; shorts and backdrop
    // have no opponent picture and are left out.
    static const LookTable<L> table{
        .lockRecord = &SaveData::ModerndecorativeElements,
        .categories =
            {
                Switching(Dress<L>(), {&Ui::TopImage, &Ui::ShortsImage}, {&Ui::dressImage}),
                // A top or shorts replaces the dress and ranks against the dresses; the judging
                // reads TopRank and ShortsRank, which only the start sets.
                {.scroller = LOOK_FIELD(Ui, TopScroller), .items = &L::TopsList, .sprites = &L::TopsSprites,
                 .modelImage = LOOK_FIELD(Ui, TopImage), .lockList = &LockRecord::TopLocked, .view = Full,
                 .rank = &L::DressRank, .round = JewelleryRound, .opponent = {LOOK_FIELD(Op, OppoTopImage), JewelleryRound},
                 .readiness = &L::IsDressTrue, .hidesOnPutOn = {&Ui::dressImage},
                 .showsOnPutOn = {&Ui::TopImage, &Ui::ShortsImage}, .rankedAgainst = &L::dressList,
                 .judgedRank = &L::TopRank},
                {.scroller = LOOK_FIELD(Ui, ShortsScroller), .items = &L::ShortsList, .sprites = &L::ShortsSprites,
                 .modelImage = LOOK_FIELD(Ui, ShortsImage), .lockList = &LockRecord::ShortLocked, .view = Full,
                 .rank = &L::DressRank, .round = DressUpRound, .readiness = &L::IsDressTrue,
                 .hidesOnPutOn = {&Ui::dressImage}, .showsOnPutOn = {&Ui::TopImage, &Ui::ShortsImage},
                 .rankedAgainst = &L::dressList, .judgedRank = &L::ShortsRank},
                Hair<L>(),
                Bangles<L>(),
                EarRings<L>(),
                // Scored for the opponent only: the player's blush is not judged.
                {.scroller = LOOK_FIELD(Ui, BlushOnscroller), .items = &L::blushOnList, .sprites = &L::blushOnSprites,
                 .modelImage = LOOK_FIELD(Ui, blushOnImage), .lockList = &LockRecord::BlushonsLocked, .view = Close,
                 .rank = &L::BlushOnRank, .opponent = {LOOK_FIELD(Op, OppoBlushOnImage), JewelleryRound}},
                EyeShades<L>(),
                Lipstick<L>(),
                NeckLace<L>(),
                Shoes<L>(),
                BackGround<L>(),
            },
        .makeUpCategory = C::Bangels,
        .showsDressScrollerAtStart = true,
        .opponentOrder = {C::Dress, C::Hair, C::Bangels, C::EarRings, C::EyeShades, C::Lipstick, C::NeckLace, C::Shoes,
                          C::Top, C::BlushOn},
    };
    return table;
}
