#include "studio/indian_lehnga_look.h"

const LookTable<IndianLehngaLook>& IndianLehngaLook::Table() {
    using L = IndianLehngaLook;
    using Ui = IndianLehngaUiElements;
    using Locks = LehngaLook;
    using Op = IndianLehngaOpponent;
    using namespace look_table_terms;
    static const LookTable<L> table{
        .lockRecord = &SaveData::lehngaLookeElements,
        .categories =
            {
                {&Ui::dressScroller, &L::dressList, &L::dressSprites, &Ui::dressImage, &Locks::dressLocked, Full,
                 &L::DressRank, &L::IsDressTrue},
                {&Ui::hairScrolleer, &L::hairList, &L::hairSprites, &Ui::hairImage, &Locks::hairLocked, Close,
                 &L::HairRank, &L::IsHairTrue},
                {&Ui::BangelsScroller, &L::BangelsList, &L::BangelsSprites, &Ui::BangelsImage, &Locks::bangelsLocked,
                 Full, &L::BangelsRank, &L::IsBangleTrue, true},
                {&Ui::MathaPattiScroller, &L::MathaPattiList, &L::MathaPattiSprites, &Ui::MathaPattiImage,
                 &Locks::mathapattiLocked, Close, &L::MathaPattiRank, nullptr, false, {&Ui::bindiImage}},
                {&Ui::earRingScroller, &L::earRingsList, &L::earRingsSprites, &Ui::earRingsImage,
                 &Locks::earRingLocked, Close, &L::EarRingsRank, nullptr, true},
                {&Ui::bindiScroller, &L::bindiList, &L::bindiSprites, &Ui::bindiImage, &Locks::bindiLocked, Close,
                 &L::BindiRank, nullptr, false, {&Ui::MathaPattiImage}},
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
                {&Ui::DupattaIScroller, &L::DupattaList, &L::DupattaSprites, &Ui::DupattaImage, &Locks::dupattaLocked,
                 Close, &L::EyeBrowRank},
                {&Ui::mangalsutterScroller, &L::mangalsutterList, &L::MangalsuttarSprites, &Ui::mangalsutterImage,
                 &Locks::mangallsutterLocked, Close, &L::MangalsutterRank},
                {&Ui::MalaScroller, &L::malaList, &L::malaSprites, &Ui::MalaImage, &Locks::malaLocked, Close,
                 &L::MalaRank},
            },
        .makeUpCategory = static_cast<int>(IndianLehngaSelectedItem::Bangels),
        .showsDressScrollerAtStart = true,
        .rankFields = {&L::DressRank, &L::HairRank, &L::LipstickRank, &L::BangelsRank, &L::MathaPattiRank,
                       &L::EarRingsRank, &L::EyeBrowRank, &L::EyeShadesRank, &L::MehndiRank, &L::NeckLaceRank,
                       &L::NoseRingRank, &L::ShoesRank, &L::JhumkaRank, &L::MalaRank, &L::MangalsutterRank,
                       &L::BindiRank},
        .opponent =
            {
                {&L::DressRank, &L::dressList, &Op::oppodressImage, &L::dressSprites, DressUpRound},
                {&L::HairRank, &L::hairList, &Op::oppohairImage, &L::hairSprites, DressUpRound},
                {&L::BangelsRank, &L::BangelsList, &Op::oppobangelImage, &L::BangelsSprites, JewelleryRound},
                {&L::MathaPattiRank, &L::MathaPattiList, &Op::oppomathaPatiImage, &L::MathaPattiSprites, JewelleryRound},
                {&L::EarRingsRank, &L::earRingsList, &Op::oppoearRingImage, &L::earRingsSprites, JewelleryRound},
                {&L::EyeBrowRank, &L::DupattaList, &Op::OppoDupattaImage, &L::DupattaSprites, MakeUpRound},
                {&L::EyeShadesRank, &L::EyeShadesList, &Op::oppoeyeShadesImage, &L::EyeShadesSprites, MakeUpRound},
                {&L::LipstickRank, &L::lipstickList, &Op::oppolipstickImage, &L::lipsTickSprites, MakeUpRound},
                {&L::MehndiRank, &L::mehndiList, &Op::oppomehndiImage, &L::mehndiSprites, MakeUpRound},
                {&L::NeckLaceRank, &L::neckLaceList, &Op::opponeckLaceImage, &L::necklaceSprites, JewelleryRound},
                {&L::NoseRingRank, &L::noseRingList, &Op::oppNosering, &L::noseRingSprites, JewelleryRound},
                {&L::ShoesRank, &L::ShoesList, &Op::opposhoesImage, &L::ShoesSprites, DressUpRound},
                {&L::JhumkaRank, &L::jhumkaList, &Op::OppoJhumka, &L::jhumkaSprites, JewelleryRound},
                {&L::MalaRank, &L::malaList, &Op::oppoMalaImage, &L::malaSprites, DressUpRound},
                {&L::MangalsutterRank, &L::mangalsutterList, &Op::OppoMangalsuttarImage, &L::MangalsuttarSprites,
                 JewelleryRound},
                {&L::BindiRank, &L::bindiList, &Op::oppobindiImage, &L::bindiSprites, JewelleryRound},
            },
        .playerRounds =
            {{
                {&L::DressRank, &L::ShoesRank, &L::MalaRank},
                {&L::EyeBrowRank, &L::EyeShadesRank, &L::LipstickRank, &L::MehndiRank, &L::HairRank},
                {&L::BangelsRank, &L::MathaPattiRank, &L::JhumkaRank, &L::NeckLaceRank, &L::NoseRingRank,
                 &L::EarRingsRank, &L::MangalsutterRank, &L::BindiRank},
            }},
        .opponentExit = {1500.0f, -150.0f, 0.0f},
    };
    return table;
}
