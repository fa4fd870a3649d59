#pragma once
// The modern look: 12 categories. A dress, or a top with shorts, is the dress of this look.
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
enum class MordranLookSelectedItem : std::int32_t {
    Dress = 0,
    Top = 1,
    Shorts = 2,
    Hair = 3,
    Bangels = 4,
    EarRings = 5,
    BlushOn = 6,
    EyeShades = 7,
    Lipstick = 8,
    NeckLace = 9,
    Shoes = 10,
    BackGround = 11,
};

struct MordranLookUiElements : LookUiElements {
    engine::Ref<engine::GameObject> dressScroller, TopScroller, ShortsScroller, hairScrolleer, BangelsScroller,
        earRingScroller, BlushOnscroller, EyeShadesScroller, lipstickScroller, necklaceScroller, shoeScroller,
        BgScroller;
    engine::Ref<engine::Image> dressImage, TopImage, ShortsImage, hairImage, BangelsImage, earRingsImage,
        blushOnImage, EyeShadesImage, lipstickImage, neckLaceImage, shoesImage, BgImage;
};

// The opponent is never given shorts: OppoShortsImage stays as the scene set it.
struct MordranLookLookOpponent : LookOpponent {
    engine::Ref<engine::Image> oppodressImage, oppobangelImage, oppohairImage, oppoeyeShadesImage, OppoShortsImage,
        oppoearRingImage, OppoTopImage, opponeckLaceImage, opposhoesImage, oppolipstickImage, OppoBlushOnImage;
};

class MordranLook : public LookScene<MordranLook> {
public:
    using UiElements = MordranLookUiElements;
    using Opponent = MordranLookLookOpponent;
    using SelectedItem = MordranLookSelectedItem;
    using LockRecord = ModernDecorativeElements;

    UiElements uIElements;
    SelectedItem selectedItem = SelectedItem::Dress;
    Opponent oppElements;

    ItemButtons dressList, TopsList, ShortsList, hairList, BangelsList, earRingsList, blushOnList, EyeShadesList,
        lipstickList, neckLaceList, ShoesList, backgroundList;
    std::vector<engine::Sprite> dressSprites, TopsSprites, ShortsSprites, hairSprites, BangelsSprites,
        earRingsSprites, blushOnSprites, EyeShadesSprites, lipsTickSprites, necklaceSprites, ShoesSprites,
        backgroundSprites;

    // TopRank and ShortsRank are only ever set at start: a top or shorts ranks as the dress.
    std::int32_t DressRank = 0, HairRank = 0, LipstickRank = 0, BangelsRank = 0, TopRank = 0, EarRingsRank = 0,
                 EyeShadesRank = 0, NeckLaceRank = 0, ShortsRank = 0, ShoesRank = 0, BlushOnRank = 0;

    static const LookTable<MordranLook>& Table();
};

