// The casual look: 11 categories; the dress strip is the long one.
#include "content/look_scene_builder.h"
#include "content/look_scenes.h"

namespace content {

// The rows split by tab, not by kind of item: five go under DressUp, and the other six, jewellery
// and glasses included, under MakeUp.
const LookContent<CasualLook>& CasualLookContent() {
    constexpr auto Dress = TabGroup::DressUp;
    constexpr auto Face = TabGroup::MakeUp;
    // Built once, on the first call, and shared by later ones; as a plain local, the reference
    // returned below would dangle.
    static const LookContent<CasualLook> look{
        .sceneName = "CasualLook",
        .controllerName = "CasualLook",
        .art = "casual",
        .categories =
            {
                {"dress", 24, Dress},
                {"hair", 16, Dress},
                {"bangles", 12, Face},
                {"glasses", 10, Face},
                {"earrings", 14, Face},
                {"eyeshades", 12, Face},
                {"lipstick", 12, Face},
                {"necklace", 14, Face},
                {"bouquet", 10, Dress},
                {"shoes", 12, Dress},
                {"background", 10, Dress},
            },
    };
    return look;
}

// The builder takes a LookDefinition, so LookContent must stay convertible to it.
void BuildCasualLook(engine::Scene& scene) { BuildLookScene(scene, CasualLookContent()); }

}  // namespace content
