#pragma once
// The saree look: 14 categories. Its scene shows the dress strip itself at start.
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
enum class SarheeDressUpSelectedItems : std::int32_t {
    Dress = 0,
    Hair = 1,
    Bangels = 2,
    MathaPatti = 3,
    EarRings = 4,
    EyeBrow = 5,
    EyeShades = 6,
    Lipstick = 7,
    Mehndi = 8,
    NeckLace = 9,
    NoseRing = 10,
    Shoes = 11,
    Jhumka = 12,
    BackGround = 13,
};

struct SarheeDressUpUIElements : LookUiElements {
    engine::Ref<engine::GameObject> dressScroller, hairScrolleer, BangelsScroller, MathaPattiScroller,
        earRingScroller, EyeBrowScroller, EyeShadesScroller, lipstickScroller, MehndiScroller, necklaceScroller,
        NoseRingScroller, shoeScroller, JhumkaScroller, BgScroller;
    engine::Ref<engine::Image> dressImage, hairImage, BangelsImage, MathaPattiImage, earRingsImage, EyeBrowImage,
        EyeShadesImage, lipstickImage, MehndiImage, neckLaceImage, NoseRingImage, shoesImage, JhumkaImage, BgImage;
};

struct SarheeDressUpOpponent : LookOpponent {
    engine::Ref<engine::Image> oppodressImage, oppobangelImage, oppomehndiImage, oppohairImage, oppoeyeShadesImage,
        oppoeyeBrowImage, oppoearRingImage, oppomathaPatiImage, opponeckLaceImage, oppNosering, opposhoesImage,
        oppolipstickImage, OppoJhumka;
};

class SarheeDressUp : public LookScene<SarheeDressUp> {
public:
    using UiElements = SarheeDressUpUIElements;
    using Opponent = SarheeDressUpOpponent;
    using SelectedItem = SarheeDressUpSelectedItems;
    using LockRecord = SarheeDressUpElements;

    UiElements uIElements;
    SelectedItem selectedItem = SelectedItem::Dress;
    Opponent oppElements;

    ItemButtons dressList, hairList, BangelsList, MathaPattiList, earRingsList, EyeBrowList, EyeShadesList,
        lipstickList, mehndiList, neckLaceList, noseRingList, ShoesList, jhumkaList, backgroundList;
    std::vector<engine::Sprite> dressSprites, hairSprites, BangelsSprites, MathaPattiSprites, earRingsSprites,
        EyeBrowSprites, EyeShadesSprites, lipsTickSprites, mehndiSprites, necklaceSprites, noseRingSprites,
        ShoesSprites, jhumkaSprites, backgroundSprites;

    std::int32_t DressRank = 0, HairRank = 0, LipstickRank = 0, BangelsRank = 0, MathaPattiRank = 0,
                 EarRingsRank = 0, EyeBrowRank = 0, EyeShadesRank = 0, MehndiRank = 0, NeckLaceRank = 0,
                 NoseRingRank = 0, ShoesRank = 0, JhumkaRank = 0;

    static const LookTable<SarheeDressUp>& Table();
};

