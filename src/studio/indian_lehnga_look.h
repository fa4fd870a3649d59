#pragma once
// The bridal lehnga look: 17 categories.
#include <cstdint>
#include <vector>

#include "core/save_data.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"
#include "studio/item_info.h"
#include "studio/look_opponent.h"
#include "studio/look_scene.h"
#include "studio/look_ui_elements.h"

// A category's value is also the index of its tab.
enum class IndianLehngaSelectedItem : std::int32_t {
    Dress = 0,
    Hair = 1,
    Bangels = 2,
    MathaPatti = 3,
    EarRings = 4,
    Bindi = 5,
    EyeShades = 6,
    Lipstick = 7,
    Mehndi = 8,
    NeckLace = 9,
    NoseRing = 10,
    Shoes = 11,
    Jhumka = 12,
    BackGround = 13,
    Dupatta = 14,
    mangalsutar = 15,
    mala = 16,
};

struct IndianLehngaUiElements : LookUiElements {
    engine::Ref<engine::GameObject> dressScroller, hairScrolleer, BangelsScroller, MathaPattiScroller,
        earRingScroller, bindiScroller, EyeShadesScroller, lipstickScroller, MehndiScroller, necklaceScroller,
        NoseRingScroller, shoeScroller, JhumkaScroller, BgScroller, DupattaIScroller, mangalsutterScroller,
        MalaScroller;
    engine::Ref<engine::Image> dressImage, hairImage, BangelsImage, MathaPattiImage, earRingsImage, bindiImage,
        EyeShadesImage, lipstickImage, MehndiImage, neckLaceImage, NoseRingImage, shoesImage, JhumkaImage, BgImage,
        DupattaImage, mangalsutterImage, MalaImage;
};

struct IndianLehngaOpponent : LookOpponent {
    engine::Ref<engine::Image> oppodressImage, oppobangelImage, oppomehndiImage, oppohairImage, oppoeyeShadesImage,
        OppoDupattaImage, oppoearRingImage, oppomathaPatiImage, opponeckLaceImage, oppNosering, opposhoesImage,
        oppolipstickImage, OppoJhumka, oppobindiImage, oppoMalaImage, OppoMangalsuttarImage;
};

class IndianLehngaLook : public LookScene<IndianLehngaLook> {
public:
    using UiElements = IndianLehngaUiElements;
    using Opponent = IndianLehngaOpponent;
    using SelectedItem = IndianLehngaSelectedItem;
    using LockRecord = LehngaLook;

    UiElements uIElements;
    SelectedItem selectedItem = SelectedItem::Dress;
    Opponent oppElements;

    ItemButtons dressList, hairList, BangelsList, MathaPattiList, earRingsList, bindiList, EyeShadesList,
        lipstickList, mehndiList, neckLaceList, noseRingList, ShoesList, jhumkaList, backgroundList, DupattaList,
        mangalsutterList, malaList;
    std::vector<engine::Sprite> dressSprites, hairSprites, BangelsSprites, MathaPattiSprites, earRingsSprites,
        bindiSprites, EyeShadesSprites, lipsTickSprites, mehndiSprites, necklaceSprites, noseRingSprites, ShoesSprites,
        jhumkaSprites, backgroundSprites, DupattaSprites, MangalsuttarSprites, malaSprites;

    // The dupatta keeps its rank in EyeBrowRank: this look has no eyebrows.
    std::int32_t DressRank = 0, HairRank = 0, LipstickRank = 0, BangelsRank = 0, MathaPattiRank = 0,
                 EarRingsRank = 0, EyeBrowRank = 0, EyeShadesRank = 0, MehndiRank = 0, NeckLaceRank = 0,
                 NoseRingRank = 0, ShoesRank = 0, JhumkaRank = 0, MalaRank = 0, MangalsutterRank = 0,
                 BindiRank = 0;

    static const LookTable<IndianLehngaLook>& Table();
};

