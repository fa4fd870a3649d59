// The modern look: 12 categories; a dress or a top with shorts.
#include "content/look_scene_builder.h"
#include "content/look_scenes.h"

namespace content {

const LookContent<MordranLook>& ModernLookContent() {
    constexpr auto Dress = TabGroup::DressUp;
    constexpr auto Face = TabGroup::MakeUp;
    static const LookContent<MordranLook> look{
        .sceneName = "MordranLook",
        .controllerName = "MordranLook",
        .art = "modern",
        .categories =
            {
                {"dress", "dressScroller", "dressImage", "oppodressImage", 20, Dress},
                {"top", "TopScroller", "TopImage", "OppoTopImage", 16, Dress},
                {"shorts", "ShortsScroller", "ShortsImage", nullptr, 12, Dress},
                {"hair", "hairScrolleer", "hairImage", "oppohairImage", 14, Dress},
                {"bangles", "BangelsScroller", "BangelsImage", "oppobangelImage", 10, Face},
                {"earrings", "earRingScroller", "earRingsImage", "oppoearRingImage", 12, Face},
                {"blush", "BlushOnscroller", "blushOnImage", "OppoBlushOnImage", 10, Face},
                {"eyeshades", "EyeShadesScroller", "EyeShadesImage", "oppoeyeShadesImage", 12, Face},
                {"lipstick", "lipstickScroller", "lipstickImage", "oppolipstickImage", 12, Face},
                {"necklace", "necklaceScroller", "neckLaceImage", "opponeckLaceImage", 12, Face},
                {"shoes", "shoeScroller", "shoesImage", "opposhoesImage", 12, Dress},
                {"background", "BgScroller", "BgImage", nullptr, 10, Dress},
            },
        // She is never dressed in shorts, but the record has their image.
        .spareOpponentImages = {{"OppoShortsImage", "shorts", &MordranLookLookOpponent::OppoShortsImage}},
    };
    return look;
}

void BuildModernLook(engine::Scene& scene) { BuildLookScene(scene, ModernLookContent()); }

}  // namespace content
