// The saree look: 14 categories. Its controller does not show the dress strip itself, which
// the builder leaves shown like every strip.
#include "content/look_scene_builder.h"
#include "content/look_scenes.h"

namespace content {

const LookContent<SarheeDressUp>& SareeLookContent() {
    constexpr auto Dress = TabGroup::DressUp;
    constexpr auto Face = TabGroup::MakeUp;
    static const LookContent<SarheeDressUp> look{
        .sceneName = "IndianSahreeLook",
        .controllerName = "SarheeDressUp",
        .art = "saree",
        .categories =
            {
                {"dress", "dressScroller", "dressImage", "oppodressImage", 28, Dress},
                {"hair", "hairScrolleer", "hairImage", "oppohairImage", 14, Dress},
                {"bangles", "BangelsScroller", "BangelsImage", "oppobangelImage", 12, Face},
                {"mathapatti", "MathaPattiScroller", "MathaPattiImage", "oppomathaPatiImage", 10, Face},
                {"earrings", "earRingScroller", "earRingsImage", "oppoearRingImage", 12, Face},
                {"eyebrow", "EyeBrowScroller", "EyeBrowImage", "oppoeyeBrowImage", 10, Face},
                {"eyeshades", "EyeShadesScroller", "EyeShadesImage", "oppoeyeShadesImage", 12, Face},
                {"lipstick", "lipstickScroller", "lipstickImage", "oppolipstickImage", 12, Face},
                {"mehndi", "MehndiScroller", "MehndiImage", "oppomehndiImage", 10, Face},
                {"necklace", "necklaceScroller", "neckLaceImage", "opponeckLaceImage", 14, Face},
                {"nosering", "NoseRingScroller", "NoseRingImage", "oppNosering", 10, Face},
                {"shoes", "shoeScroller", "shoesImage", "opposhoesImage", 12, Dress},
                {"jhumka", "JhumkaScroller", "JhumkaImage", "OppoJhumka", 12, Face},
                {"background", "BgScroller", "BgImage", nullptr, 10, Dress},
            },
    };
    return look;
}

void BuildSareeLook(engine::Scene& scene) { BuildLookScene(scene, SareeLookContent()); }

}  // namespace content
