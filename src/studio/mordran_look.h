#pragma once
// The modern look: 12 categories. A dress, or a top with shorts, is the dress of this look.
#include <cstdint>

#include "core/look_definition.h"
#include "core/looks/modern_definition.h"
#include "studio/look_scene.h"

// A category's value is also the index of its tab.
LOOK_CATEGORIES(MordranLookSelectedItem,
                Dress = 0, Top = 1, Shorts = 2, Hair = 3, Bangels = 4, EarRings = 5, BlushOn = 6, EyeShades = 7,
                Lipstick = 8, NeckLace = 9, Shoes = 10, BackGround = 11);

class MordranLook : public LookScene<MordranLook, MordranLookSelectedItem> {
public:
    static constexpr const LookDefinition& kDefinition = look_definitions::kModernLook;
};

static_assert(ValuesMatchRows(MordranLookSelectedItemNames, look_definitions::kModernLook.categories),
              "the values of MordranLookSelectedItem are not the categories of the look's rows, in their order");
