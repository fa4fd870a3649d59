#include "studio/casual_look.h"

const LookTable<CasualLook>& CasualLook::Table() {
    using L = CasualLook;
    using Ui = CasualLookUiElements;
    using Locks = CasualElements;
    using Op = CasualLookOpponent;
    using namespace look_table_terms;
    static const LookTable<L> table{
        .lockRecord = &SaveData::casualElements,
        .categories =
            {
                {&Ui::dressScroller, &L::dressList, &L::dressSprites, &Ui::dressImage, &Locks::dressLocked, Full,
                 &L::DressRank, &L::IsDressTrue},
                {&Ui::hairScrolleer, &L::hairList, &L::hairSprites, &Ui::hairImage, &Locks::hairLocked, Close,
                 &L::HairRank, &L::IsHairTrue},
                {&Ui::BangelsScroller, &L::BangelsList, &L::BangelsSprites, &Ui::BangelsImage, &Locks::bangelsLocked,
                 Full, &L::BangelsRank, &L::IsBangleTrue, true},
                {&Ui::glassesScroller, &L::glassesList, &L::glassesSprites, &Ui::glassesImage, &Locks::GlassesLocked,
                 Close, &L::glassesRank},
                {&Ui::earRingScroller, &L::earRingsList, &L::earRingsSprites, &Ui::earRingsImage,
                 &Locks::earRingLocked, Close, &L::EarRingsRank, nullptr, true},
                {&Ui::EyeShadesScroller, &L::EyeShadesList, &L::EyeShadesSprites, &Ui::EyeShadesImage,
                 &Locks::eyeShadesLocked, Close, &L::EyeShadesRank, nullptr, true},
                {&Ui::lipstickScroller, &L::lipstickList, &L::lipsTickSprites, &Ui::lipstickImage,
                 &Locks::lipsTickLocked, Close, &L::LipstickRank},
                {&Ui::necklaceScroller, &L::neckLaceList, &L::necklaceSprites, &Ui::neckLaceImage,
                 &Locks::necklaceLocked, Close, &L::NeckLaceRank, &L::IsNecklacetrue, true},
                {&Ui::BouquetScroller, &L::BouquetList, &L::BouquetSprites, &Ui::BouquetImage, &Locks::bouquetLocked,
                 Full, &L::BouquetRank},
                {&Ui::shoeScroller, &L::ShoesList, &L::ShoesSprites, &Ui::shoesImage, &Locks::shoesLocked, Full,
                 &L::ShoesRank, nullptr, true},
                {&Ui::BgScroller, &L::backgroundList, &L::backgroundSprites, &Ui::BgImage, &Locks::BGLocked, Full},
            },
        .makeUpCategory = static_cast<int>(CasualLookSelectedItem::Bangels),
        .showsDressScrollerAtStart = true,
        .rankFields = {&L::DressRank, &L::HairRank, &L::LipstickRank, &L::BangelsRank, &L::glassesRank,
                       &L::EarRingsRank, &L::EyeShadesRank, &L::NeckLaceRank, &L::BouquetRank, &L::ShoesRank},
        .opponent =
            {
                {&L::DressRank, &L::dressList, &Op::oppodressImage, &L::dressSprites, DressUpRound},
                {&L::HairRank, &L::hairList, &Op::oppohairImage, &L::hairSprites, DressUpRound},
                {&L::BangelsRank, &L::BangelsList, &Op::oppobangelImage, &L::BangelsSprites, JewelleryRound},
                {&L::glassesRank, &L::glassesList, &Op::OppoglassesImage, &L::glassesSprites, JewelleryRound},
                {&L::EarRingsRank, &L::earRingsList, &Op::oppoearRingImage, &L::earRingsSprites, JewelleryRound},
                {&L::BouquetRank, &L::BouquetList, &Op::OppoBouquetImage, &L::BouquetSprites, MakeUpRound},
                {&L::EyeShadesRank, &L::EyeShadesList, &Op::oppoeyeShadesImage, &L::EyeShadesSprites, MakeUpRound},
                {&L::LipstickRank, &L::lipstickList, &Op::oppolipstickImage, &L::lipsTickSprites, MakeUpRound},
                {&L::NeckLaceRank, &L::neckLaceList, &Op::opponeckLaceImage, &L::necklaceSprites, JewelleryRound},
                {&L::ShoesRank, &L::ShoesList, &Op::opposhoesImage, &L::ShoesSprites, DressUpRound},
            },
        .playerRounds =
            {{
                {&L::DressRank, &L::ShoesRank, &L::BouquetRank},
                {&L::EyeShadesRank, &L::LipstickRank, &L::HairRank},
                {&L::BangelsRank, &L::glassesRank, &L::NeckLaceRank, &L::EarRingsRank},
            }},
        .opponentExit = {1500.0f, -150.0f, 0.0f},
    };
    return table;
}
