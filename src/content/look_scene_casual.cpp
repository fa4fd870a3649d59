// The casual look: 11 categories; the dress strip is the long one.
#include "content/look_scene_builder.h"
#include "content/look_scenes.h"

namespace content {

const LookContent<CasualLook>& CasualLookContent() {
    constexpr auto Dress = TabGroup::DressUp;
    constexpr auto Face = TabGroup::MakeUp;
    static const LookContent<CasualLook> look{
        .sceneName = "CasualLook",
        .controllerName = "CasualLook",
        .art = "casual",
        .categories =
            {
                {"dress", "dressScroller", "dressImage", "oppodressImage", 24, Dress},
                {"hair", "hairScrolleer", "hairImage", "oppohairImage", 16, Dress},
                {"bangles", "BangelsScroller", "BangelsImage", "oppobangelImage", 12, Face},
                {"glasses", "glassesScroller", "glassesImage", "OppoglassesImage", 10, Face},
                {"earrings", "earRingScroller", "earRingsImage", "oppoearRingImage", 14, Face},
                {"eyeshades", "EyeShadesScroller", "EyeShadesImage", "oppoeyeShadesImage", 12, Face},
                {"lipstick", "lipstickScroller", "lipstickImage", "oppolipstickImage", 12, Face},
                {"necklace", "necklaceScroller", "neckLaceImage", "opponeckLaceImage", 14, Face},
                {"bouquet", "BouquetScroller", "BouquetImage", "OppoBouquetImage", 10, Dress},
                {"shoes", "shoeScroller", "shoesImage", "opposhoesImage", 12, Dress},
                {"background", "BgScroller", "BgImage", nullptr, 10, Dress},
            },
    };
    return look;
}

void BuildCasualLook(engine::Scene& scene) { BuildLookScene(scene, CasualLookContent()); }

}  // namespace content
