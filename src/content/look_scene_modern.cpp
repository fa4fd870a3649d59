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
                {"dress", 20, Dress},
                {"top", 16, Dress},
                {"shorts", 12, Dress},
                {"hair", 14, Dress},
                {"bangles", 10, Face},
                {"earrings", 12, Face},
                {"blush", 10, Face},
                {"eyeshades", 12, Face},
                {"lipstick", 12, Face},
                {"necklace", 12, Face},
                {"shoes", 12, Dress},
                {"background", 10, Dress},
            },
        // She is never dressed in shorts, but the record has their image.
        .spareOpponentImages = {{LOOK_FIELD(MordranLookLookOpponent, OppoShortsImage), "shorts"}},
    };
    return look;
}

void BuildModernLook(engine::Scene& scene) { BuildLookScene(scene, ModernLookContent()); }

}  // namespace content
