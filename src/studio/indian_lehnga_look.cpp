/*
 * Sets out the categories of the bridal lehnga look as pointers to members, from the strip and
 * pictures to the lock list, rank and judging round. BindLook resolves them against one
 * controller, except the lock lists, which are looked up through the save data each time they are
 * asked for. Rows that looks have in common come from helper templates; the bindi, dupatta,
 * mangalsutar and mala rows are written out.
 */
#include "studio/indian_lehnga_look.h"

#include "studio/shared_look_rows.h"

// The returned reference stays valid for the whole run, as the table is a local static filled on
// the first call.
const LookTable<IndianLehngaLook>& IndianLehngaLook::Table() {
    using L = IndianLehngaLook;
    using Ui = IndianLehngaUiElements;
    using Op = IndianLehngaOpponent;
    using C = IndianLehngaSelectedItem;
    using namespace shared_look_rows;
    // Rows stand in the order of IndianLehngaSelectedItem, whose values index them: mangalsutar is
    // 15 and mala 16, so swapping those two rows would bind each tab to the other's items. The
    // opponent's order is free of that: mala comes before mangalsutar there, the bindi (row 5)
    // comes last, and the backdrop is left out. Hiding works one way per row, so the matha patti
    // and bindi rows must each name the other's layer.
    static const LookTable<L> table{
        .lockRecord = &SaveData::lehngaLookeElements,
        .categories =
            {
                Dress<L>(),
                Hair<L>(),
                Bangles<L>(),
                // A matha patti and a bindi are not worn together: each hides the other's layer.
                Switching(MathaPatti<L>(), {&Ui::bindiImage}),
                EarRings<L>(),
                {.scroller = LOOK_FIELD(Ui, bindiScroller), .items = &L::bindiList, .sprites = &L::bindiSprites,
                 .modelImage = LOOK_FIELD(Ui, bindiImage), .lockList = &LockRecord::bindiLocked, .view = Close,
                 .rank = &L::BindiRank, .round = JewelleryRound,
                 .opponent = {LOOK_FIELD(Op, oppobindiImage), JewelleryRound}, .hidesOnPutOn = {&Ui::MathaPattiImage}},
                EyeShades<L>(),
                Lipstick<L>(),
                Mehndi<L>(),
                NeckLace<L>(),
                NoseRing<L>(),
                Shoes<L>(),
                Jhumka<L>(),
                BackGround<L>(),
                // The dupatta keeps its rank in EyeBrowRank: this look has no eyebrows.
                {.scroller = LOOK_FIELD(Ui, DupattaIScroller), .items = &L::DupattaList, .sprites = &L::DupattaSprites,
                 .modelImage = LOOK_FIELD(Ui, DupattaImage), .lockList = &LockRecord::dupattaLocked, .view = Close,
                 .rank = &L::EyeBrowRank, .round = MakeUpRound,
                 .opponent = {LOOK_FIELD(Op, OppoDupattaImage), MakeUpRound}},
                {.scroller = LOOK_FIELD(Ui, mangalsutterScroller), .items = &L::mangalsutterList,
                 .sprites = &L::MangalsuttarSprites, .modelImage = LOOK_FIELD(Ui, mangalsutterImage),
                 .lockList = &LockRecord::mangallsutterLocked, .view = Close, .rank = &L::MangalsutterRank,
                 .round = JewelleryRound, .opponent = {LOOK_FIELD(Op, OppoMangalsuttarImage), JewelleryRound}},
                {.scroller = LOOK_FIELD(Ui, MalaScroller), .items = &L::malaList, .sprites = &L::malaSprites,
                 .modelImage = LOOK_FIELD(Ui, MalaImage), .lockList = &LockRecord::malaLocked, .view = Close,
                 .rank = &L::MalaRank, .round = DressUpRound, .opponent = {LOOK_FIELD(Op, oppoMalaImage), DressUpRound}},
            },
        .makeUpCategory = C::Bangels,
        .showsDressScrollerAtStart = true,
        // The dupatta takes the place the saree look gives the eyebrows.
        .opponentOrder = {C::Dress, C::Hair, C::Bangels, C::MathaPatti, C::EarRings, C::Dupatta, C::EyeShades,
                          C::Lipstick, C::Mehndi, C::NeckLace, C::NoseRing, C::Shoes, C::Jhumka, C::mala,
                          C::mangalsutar, C::Bindi},
    };
    return table;
}
