/*
 * Describes the casual look's categories as a table of member pointers: where each one's scroller,
 * items, pictures, layer, lock list and rank live, and which round judges it. The table holds no
 * controller; BindLook applies it to the one it is given. Rows shared with other looks come from
 * shared_look_rows, while the glasses and the bouquet are spelled out here.
 */
#include "studio/casual_look.h"

#include "studio/shared_look_rows.h"

const LookTable<CasualLook>& CasualLook::Table() {
    using L = CasualLook;
    using Ui = CasualLookUiElements;
    using Op = CasualLookOpponent;
    using C = CasualLookSelectedItem;
    using namespace shared_look_rows;
    // Built on the first call and kept for the whole run. A row's index is its category's value,
    // so the bouquet must stay at index 8. The opponent's order is separate: there the bouquet
    // comes before the eye shades, and the backdrop is left out.
    static const LookTable<L> table{
        .lockRecord = &SaveData::casualElements,
        .categories =
            {
                Dress<L>(),
                Hair<L>(),
                Bangles<L>(),
                {.scroller = LOOK_FIELD(Ui, glassesScroller), .items = &L::glassesList, .sprites = &L::glassesSprites,
                 .modelImage = LOOK_FIELD(Ui, glassesImage), .lockList = &LockRecord::GlassesLocked, .view = Close,
                 .rank = &L::glassesRank, .round = JewelleryRound,
                 .opponent = {LOOK_FIELD(Op, OppoglassesImage), JewelleryRound}},
                EarRings<L>(),
                EyeShades<L>(),
                Lipstick<L>(),
                NeckLace<L>(),
                // Judged with the clothes for the player, with the make-up for the opponent.
                {.scroller = LOOK_FIELD(Ui, BouquetScroller), .items = &L::BouquetList, .sprites = &L::BouquetSprites,
                 .modelImage = LOOK_FIELD(Ui, BouquetImage), .lockList = &LockRecord::bouquetLocked, .view = Full,
                 .rank = &L::BouquetRank, .round = DressUpRound,
                 .opponent = {LOOK_FIELD(Op, OppoBouquetImage), MakeUpRound}},
                Shoes<L>(),
                BackGround<L>(),
            },
        .makeUpCategory = C::Bangels,
        .showsDressScrollerAtStart = true,
        .opponentOrder = {C::Dress, C::Hair, C::Bangels, C::Glasses, C::EarRings, C::Bouquet, C::EyeShades, C::Lipstick,
                          C::NeckLace, C::Shoes},
    };
    return table;
}
