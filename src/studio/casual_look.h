#pragma once
// The casual look: 11 categories.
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
enum class CasualLookSelectedItem : std::int32_t {
    Dress = 0,
    Hair = 1,
    Bangels = 2,
    Glasses = 3,
    EarRings = 4,
    EyeShades = 5,
    Lipstick = 6,
    NeckLace = 7,
    Bouquet = 8,
    Shoes = 9,
    BackGround = 10,
};

struct CasualLookUiElements : LookUiElements {
    engine::Ref<engine::GameObject> dressScroller, hairScrolleer, BangelsScroller, glassesScroller, earRingScroller,
        EyeShadesScroller, lipstickScroller, necklaceScroller, BouquetScroller, shoeScroller, BgScroller;
    engine::Ref<engine::Image> dressImage, hairImage, BangelsImage, glassesImage, earRingsImage, EyeShadesImage,
        lipstickImage, neckLaceImage, BouquetImage, shoesImage, BgImage;
};

struct CasualLookOpponent : LookOpponent {
    engine::Ref<engine::Image> oppodressImage, oppobangelImage, oppohairImage, oppoeyeShadesImage, OppoBouquetImage,
        oppoearRingImage, OppoglassesImage, opponeckLaceImage, opposhoesImage, oppolipstickImage;
};

class CasualLook : public LookScene<CasualLook> {
public:
    using UiElements = CasualLookUiElements;
    using Opponent = CasualLookOpponent;
    using SelectedItem = CasualLookSelectedItem;
    using LockRecord = CasualElements;

    UiElements uIElements;
    SelectedItem selectedItem = SelectedItem::Dress;
    Opponent oppElements;

    ItemButtons dressList, hairList, BangelsList, glassesList, earRingsList, EyeShadesList, lipstickList,
        neckLaceList, BouquetList, ShoesList, backgroundList;
    std::vector<engine::Sprite> dressSprites, hairSprites, BangelsSprites, glassesSprites, earRingsSprites,
        EyeShadesSprites, lipsTickSprites, necklaceSprites, BouquetSprites, ShoesSprites, backgroundSprites;

    std::int32_t DressRank = 0, HairRank = 0, LipstickRank = 0, BangelsRank = 0, glassesRank = 0, EarRingsRank = 0,
                 EyeShadesRank = 0, NeckLaceRank = 0, BouquetRank = 0, ShoesRank = 0;

    static const LookTable<CasualLook>& Table();
};

