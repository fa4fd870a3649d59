/*
 * Binds the saree look's fourteen categories to its fields; all but the eyebrows come from the
 * shared rows.
 */
#include "studio/sarhee_dress_up.h"

#include "studio/shared_look_rows.h"

const LookTable<SarheeDressUp>& SarheeDressUp::Table() {
    using L = SarheeDressUp;
    using Ui = SarheeDressUpUIElements;
    using Op = SarheeDressUpOpponent;
    using C = SarheeDressUpSelectedItems;
    using namespace shared_look_rows;
    // Row order must follow SarheeDressUpSelectedItems: EyeBrow = 5 is the sixth row. With
    // opponentOrder unset, the opponent is dressed in this same order, in every category but the
    // backdrop. The player's thirteen ranks fall 2, 5 and 6 into the dress-up, make-up and
    // jewellery rounds; the opponent's fall 3, 4 and 6, because hair changes round.
    static const LookTable<L> table{
        .lockRecord = &SaveData::sarheeDressUpElements,
        .categories =
            {
                Dress<L>(),
                Hair<L>(),
                Bangles<L>(),
                MathaPatti<L>(),
                EarRings<L>(),
                {.scroller = LOOK_FIELD(Ui, EyeBrowScroller), .items = &L::EyeBrowList, .sprites = &L::EyeBrowSprites,
                 .modelImage = LOOK_FIELD(Ui, EyeBrowImage), .lockList = &LockRecord::eyeBrowLocked, .view = Close,
                 .rank = &L::EyeBrowRank, .round = MakeUpRound,
                 .opponent = {LOOK_FIELD(Op, oppoeyeBrowImage), MakeUpRound}},
                EyeShades<L>(),
                Lipstick<L>(),
                Mehndi<L>(),
                NeckLace<L>(),
                NoseRing<L>(),
                Shoes<L>(),
                Jhumka<L>(),
                BackGround<L>(),
            },
        .makeUpCategory = C::Bangels,
        .showsDressScrollerAtStart = false,
        // This look's stage sends a beaten opponent down as well as off to the side.
        .opponentExit = {1500.0f, -1500.0f, 0.0f},
    };
    return table;
}
