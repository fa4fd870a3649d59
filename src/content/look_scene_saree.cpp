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
                {"dress", 28, Dress},
                {"hair", 14, Dress},
                {"bangles", 12, Face},
                {"mathapatti", 10, Face},
                {"earrings", 12, Face},
                {"eyebrow", 10, Face},
                {"eyeshades", 12, Face},
                {"lipstick", 12, Face},
                {"mehndi", 10, Face},
                {"necklace", 14, Face},
                {"nosering", 10, Face},
                {"shoes", 12, Dress},
                {"jhumka", 12, Face},
                {"background", 10, Dress},
            },
    };
    return look;
}

void BuildSareeLook(engine::Scene& scene) { BuildLookScene(scene, SareeLookContent()); }

}  // namespace content
