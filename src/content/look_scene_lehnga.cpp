// The bridal lehnga look: 17 categories, the most of the four.
#include "content/look_scene_builder.h"
#include "content/look_scenes.h"

namespace content {

const LookContent<IndianLehngaLook>& LehngaLookContent() {
    constexpr auto Dress = TabGroup::DressUp;
    constexpr auto Face = TabGroup::MakeUp;
    static const LookContent<IndianLehngaLook> look{
        .sceneName = "IndianLehngaLook",
        .controllerName = "IndianLehngaLook",
        .art = "lehnga",
        .categories =
            {
                {"dress", "dressScroller", "dressImage", "oppodressImage", 30, Dress},
                {"hair", "hairScrolleer", "hairImage", "oppohairImage", 14, Dress},
                {"bangles", "BangelsScroller", "BangelsImage", "oppobangelImage", 12, Face},
                {"mathapatti", "MathaPattiScroller", "MathaPattiImage", "oppomathaPatiImage", 10, Face},
                {"earrings", "earRingScroller", "earRingsImage", "oppoearRingImage", 12, Face},
                {"bindi", "bindiScroller", "bindiImage", "oppobindiImage", 10, Face},
                {"eyeshades", "EyeShadesScroller", "EyeShadesImage", "oppoeyeShadesImage", 12, Face},
                {"lipstick", "lipstickScroller", "lipstickImage", "oppolipstickImage", 12, Face},
                {"mehndi", "MehndiScroller", "MehndiImage", "oppomehndiImage", 10, Face},
                {"necklace", "necklaceScroller", "neckLaceImage", "opponeckLaceImage", 14, Face},
                {"nosering", "NoseRingScroller", "NoseRingImage", "oppNosering", 10, Face},
                {"shoes", "shoeScroller", "shoesImage", "opposhoesImage", 12, Dress},
                {"jhumka", "JhumkaScroller", "JhumkaImage", "OppoJhumka", 12, Face},
                {"background", "BgScroller", "BgImage", nullptr, 10, Dress},
                {"dupatta", "DupattaIScroller", "DupattaImage", "OppoDupattaImage", 16, Dress},
                {"mangalsutra", "mangalsutterScroller", "mangalsutterImage", "OppoMangalsuttarImage", 10, Face},
                {"mala", "MalaScroller", "MalaImage", "oppoMalaImage", 10, Face},
            },
    };
    return look;
}

void BuildLehngaLook(engine::Scene& scene) { BuildLookScene(scene, LehngaLookContent()); }

}  // namespace content
