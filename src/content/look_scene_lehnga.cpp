// The bridal lehnga look: 17 categories, the most of the four.
#include "content/look_scene_builder.h"
#include "content/look_scenes.h"

namespace content {

// Twelve of the 17 rows sit under MakeUp, since jewellery and mehndi count as Face here; only
// dress, hair, shoes, background and dupatta are DressUp.
const LookContent<IndianLehngaLook>& LehngaLookContent() {
    constexpr auto Dress = TabGroup::DressUp;
    constexpr auto Face = TabGroup::MakeUp;
    // The static keeps one const object alive until program exit, so callers may hold the
    // reference but can't edit the rows through it.
    static const LookContent<IndianLehngaLook> look{
        .sceneName = "IndianLehngaLook",
        .controllerName = "IndianLehngaLook",
        .art = "lehnga",
        .categories =
            {
                {"dress", 30, Dress},
                {"hair", 14, Dress},
                {"bangles", 12, Face},
                {"mathapatti", 10, Face},
                {"earrings", 12, Face},
                {"bindi", 10, Face},
                {"eyeshades", 12, Face},
                {"lipstick", 12, Face},
                {"mehndi", 10, Face},
                {"necklace", 14, Face},
                {"nosering", 10, Face},
                {"shoes", 12, Dress},
                {"jhumka", 12, Face},
                {"background", 10, Dress},
                {"dupatta", 16, Dress},
                {"mangalsutra", 10, Face},
                {"mala", 10, Face},
            },
    };
    return look;
}

// Passes only the definition; whatever is particular to this look has to be set in the initializer
// above.
void BuildLehngaLook(engine::Scene& scene) { BuildLookScene(scene, LehngaLookContent()); }

}  // namespace content
