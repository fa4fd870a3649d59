#include "studio/sarhee_dress_up.h"

const LookTable<SarheeDressUp>& SarheeDressUp::Table() {
    using L = SarheeDressUp;
    using Ui = SarheeDressUpUIElements;
    using Locks = SarheeDressUpElements;
    using Op = SarheeDressUpOpponent;
    using namespace look_table_terms;
    static const LookTable<L> table{
        .lockRecord = &SaveData::sarheeDressUpElements,
        .categories =
            {
                {&Ui::dressScroller, &L::dressList, &L::dressSprites, &Ui::dressImage, &Locks::dressLocked, Full,
                 &L::DressRank, &L::IsDressTrue},
                {&Ui::hairScrolleer, &L::hairList, &L::hairSprites, &Ui::hairImage, &Locks::hairLocked, Close,
                 &L::HairRank, &L::IsHairTrue},
                {&Ui::BangelsScroller, &L::BangelsList, &L::BangelsSprites, &Ui::BangelsImage, &Locks::bangelsLocked,
                 Full, &L::BangelsRank, &L::IsBangleTrue, true},
                {&Ui::MathaPattiScroller, &L::MathaPattiList, &L::MathaPattiSprites, &Ui::MathaPattiImage,
                 &Locks::mathapattiLocked, Close, &L::MathaPattiRank},
                {&Ui::earRingScroller, &L::earRingsList, &L::earRingsSprites, &Ui::earRingsImage,
                 &Locks::earRingLocked, Close, &L::EarRingsRank, nullptr, true},
                {&Ui::EyeBrowScroller, &L::EyeBrowList, &L::EyeBrowSprites, &Ui::EyeBrowImage, &Locks::eyeBrowLocked,
                 Close, &L::EyeBrowRank},
                {&Ui::EyeShadesScroller, &L::EyeShadesList, &L::EyeShadesSprites, &Ui::EyeShadesImage,
                 &Locks::eyeShadesLocked, Close, &L::EyeShadesRank, nullptr, true},
                {&Ui::lipstickScroller, &L::lipstickList, &L::lipsTickSprites, &Ui::lipstickImage,
                 &Locks::lipsTickLocked, Close, &L::LipstickRank},
                {&Ui::MehndiScroller, &L::mehndiList, &L::mehndiSprites, &Ui::MehndiImage, &Locks::mehndiLocked, Full,
                 &L::MehndiRank},
                {&Ui::necklaceScroller, &L::neckLaceList, &L::necklaceSprites, &Ui::neckLaceImage,
                 &Locks::necklaceLocked, Close, &L::NeckLaceRank, &L::IsNecklacetrue, true},
                {&Ui::NoseRingScroller, &L::noseRingList, &L::noseRingSprites, &Ui::NoseRingImage,
                 &Locks::noseRingLocked, Close, &L::NoseRingRank},
                {&Ui::shoeScroller, &L::ShoesList, &L::ShoesSprites, &Ui::shoesImage, &Locks::shoesLocked, Full,
                 &L::ShoesRank, nullptr, true},
                {&Ui::JhumkaScroller, &L::jhumkaList, &L::jhumkaSprites, &Ui::JhumkaImage, &Locks::jhumkaLocked, Full,
                 &L::JhumkaRank},
                {&Ui::BgScroller, &L::backgroundList, &L::backgroundSprites, &Ui::BgImage, &Locks::BGLocked, Full},
            },
        .makeUpCategory = static_cast<int>(SarheeDressUpSelectedItems::Bangels),
        .showsDressScrollerAtStart = false,
        .rankFields = {&L::DressRank, &L::HairRank, &L::LipstickRank, &L::BangelsRank, &L::MathaPattiRank,
                       &L::EarRingsRank, &L::EyeBrowRank, &L::EyeShadesRank, &L::MehndiRank, &L::NeckLaceRank,
                       &L::NoseRingRank, &L::ShoesRank, &L::JhumkaRank},
        .opponent =
            {
                {&L::DressRank, &L::dressList, &Op::oppodressImage, &L::dressSprites, DressUpRound},
                {&L::HairRank, &L::hairList, &Op::oppohairImage, &L::hairSprites, DressUpRound},
                {&L::BangelsRank, &L::BangelsList, &Op::oppobangelImage, &L::BangelsSprites, JewelleryRound},
                {&L::MathaPattiRank, &L::MathaPattiList, &Op::oppomathaPatiImage, &L::MathaPattiSprites, JewelleryRound},
                {&L::EarRingsRank, &L::earRingsList, &Op::oppoearRingImage, &L::earRingsSprites, JewelleryRound},
                {&L::EyeBrowRank, &L::EyeBrowList, &Op::oppoeyeBrowImage, &L::EyeBrowSprites, MakeUpRound},
                {&L::EyeShadesRank, &L::EyeShadesList, &Op::oppoeyeShadesImage, &L::EyeShadesSprites, MakeUpRound},
                {&L::LipstickRank, &L::lipstickList, &Op::oppolipstickImage, &L::lipsTickSprites, MakeUpRound},
                {&L::MehndiRank, &L::mehndiList, &Op::oppomehndiImage, &L::mehndiSprites, MakeUpRound},
                {&L::NeckLaceRank, &L::neckLaceList, &Op::opponeckLaceImage, &L::necklaceSprites, JewelleryRound},
                {&L::NoseRingRank, &L::noseRingList, &Op::oppNosering, &L::noseRingSprites, JewelleryRound},
                {&L::ShoesRank, &L::ShoesList, &Op::opposhoesImage, &L::ShoesSprites, DressUpRound},
                {&L::JhumkaRank, &L::jhumkaList, &Op::OppoJhumka, &L::jhumkaSprites, JewelleryRound},
            },
        .playerRounds =
            {{
                {&L::DressRank, &L::ShoesRank},
                {&L::EyeBrowRank, &L::EyeShadesRank, &L::LipstickRank, &L::MehndiRank, &L::HairRank},
                {&L::BangelsRank, &L::MathaPattiRank, &L::JhumkaRank, &L::NeckLaceRank, &L::NoseRingRank,
                 &L::EarRingsRank},
            }},
        // This look's stage sends a beaten opponent down as well as off to the side.
        .opponentExit = {1500.0f, -1500.0f, 0.0f},
    };
    return table;
}
