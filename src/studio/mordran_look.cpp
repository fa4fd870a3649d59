#include "studio/mordran_look.h"

const LookTable<MordranLook>& MordranLook::Table() {
    using L = MordranLook;
    using Ui = MordranLookUiElements;
    using Locks = ModernDecorativeElements;
    using Op = MordranLookLookOpponent;
    using namespace look_table_terms;
    static const LookTable<L> table{
        .lockRecord = &SaveData::ModerndecorativeElements,
        .categories =
            {
                {&Ui::dressScroller, &L::dressList, &L::dressSprites, &Ui::dressImage, &Locks::dressLocked, Full,
                 &L::DressRank, &L::IsDressTrue, false, {&Ui::TopImage, &Ui::ShortsImage}, {&Ui::dressImage}},
                // A top or shorts replaces the dress and ranks against the dresses.
                {&Ui::TopScroller, &L::TopsList, &L::TopsSprites, &Ui::TopImage, &Locks::TopLocked, Full,
                 &L::DressRank, &L::IsDressTrue, false, {&Ui::dressImage}, {&Ui::TopImage, &Ui::ShortsImage},
                 &L::dressList},
                {&Ui::ShortsScroller, &L::ShortsList, &L::ShortsSprites, &Ui::ShortsImage, &Locks::ShortLocked, Full,
                 &L::DressRank, &L::IsDressTrue, false, {&Ui::dressImage}, {&Ui::TopImage, &Ui::ShortsImage},
                 &L::dressList},
                {&Ui::hairScrolleer, &L::hairList, &L::hairSprites, &Ui::hairImage, &Locks::hairLocked, Close,
                 &L::HairRank, &L::IsHairTrue},
                {&Ui::BangelsScroller, &L::BangelsList, &L::BangelsSprites, &Ui::BangelsImage, &Locks::bangelsLocked,
                 Full, &L::BangelsRank, &L::IsBangleTrue, true},
                {&Ui::earRingScroller, &L::earRingsList, &L::earRingsSprites, &Ui::earRingsImage,
                 &Locks::earRingLocked, Close, &L::EarRingsRank, nullptr, true},
                {&Ui::BlushOnscroller, &L::blushOnList, &L::blushOnSprites, &Ui::blushOnImage, &Locks::BlushonsLocked,
                 Close, &L::BlushOnRank},
                {&Ui::EyeShadesScroller, &L::EyeShadesList, &L::EyeShadesSprites, &Ui::EyeShadesImage,
                 &Locks::eyeShadesLocked, Close, &L::EyeShadesRank, nullptr, true},
                {&Ui::lipstickScroller, &L::lipstickList, &L::lipsTickSprites, &Ui::lipstickImage,
                 &Locks::lipsTickLocked, Close, &L::LipstickRank},
                {&Ui::necklaceScroller, &L::neckLaceList, &L::necklaceSprites, &Ui::neckLaceImage,
                 &Locks::necklaceLocked, Close, &L::NeckLaceRank, &L::IsNecklacetrue, true},
                {&Ui::shoeScroller, &L::ShoesList, &L::ShoesSprites, &Ui::shoesImage, &Locks::shoesLocked, Full,
                 &L::ShoesRank, nullptr, true},
                {&Ui::BgScroller, &L::backgroundList, &L::backgroundSprites, &Ui::BgImage, &Locks::BGLocked, Full},
            },
        .makeUpCategory = static_cast<int>(MordranLookSelectedItem::Bangels),
        .showsDressScrollerAtStart = true,
        .rankFields = {&L::DressRank, &L::HairRank, &L::LipstickRank, &L::BangelsRank, &L::TopRank,
                       &L::EarRingsRank, &L::EyeShadesRank, &L::NeckLaceRank, &L::ShortsRank, &L::ShoesRank,
                       &L::BlushOnRank},
        .opponent =
            {
                {&L::DressRank, &L::dressList, &Op::oppodressImage, &L::dressSprites, DressUpRound},
                {&L::HairRank, &L::hairList, &Op::oppohairImage, &L::hairSprites, DressUpRound},
                {&L::BangelsRank, &L::BangelsList, &Op::oppobangelImage, &L::BangelsSprites, JewelleryRound},
                {&L::EarRingsRank, &L::earRingsList, &Op::oppoearRingImage, &L::earRingsSprites, JewelleryRound},
                {&L::EyeShadesRank, &L::EyeShadesList, &Op::oppoeyeShadesImage, &L::EyeShadesSprites, MakeUpRound},
                {&L::LipstickRank, &L::lipstickList, &Op::oppolipstickImage, &L::lipsTickSprites, MakeUpRound},
                {&L::NeckLaceRank, &L::neckLaceList, &Op::opponeckLaceImage, &L::necklaceSprites, JewelleryRound},
                {&L::ShoesRank, &L::ShoesList, &Op::opposhoesImage, &L::ShoesSprites, DressUpRound},
                {&L::TopRank, &L::TopsList, &Op::OppoTopImage, &L::TopsSprites, JewelleryRound},
                {&L::BlushOnRank, &L::blushOnList, &Op::OppoBlushOnImage, &L::blushOnSprites, JewelleryRound},
            },
        .playerRounds =
            {{
                {&L::DressRank, &L::ShoesRank, &L::ShortsRank},
                {&L::EyeShadesRank, &L::LipstickRank, &L::HairRank},
                {&L::BangelsRank, &L::TopRank, &L::NeckLaceRank, &L::EarRingsRank},
            }},
        .opponentExit = {1500.0f, -150.0f, 0.0f},
    };
    return table;
}
