#pragma once
// The saree look: 14 categories. Its scene shows the dress strip itself at start.
#include <cstdint>

#include "core/look_definition.h"
#include "core/looks/saree_definition.h"
#include "studio/look_scene.h"

// A category's value is also the index of its tab.
LOOK_CATEGORIES(SarheeDressUpSelectedItems,
                Dress = 0, Hair = 1, Bangels = 2, MathaPatti = 3, EarRings = 4, EyeBrow = 5, EyeShades = 6,
                Lipstick = 7, Mehndi = 8, NeckLace = 9, NoseRing = 10, Shoes = 11, Jhumka = 12, BackGround = 13);

class SarheeDressUp : public LookScene<SarheeDressUp, SarheeDressUpSelectedItems> {
public:
    static constexpr const LookDefinition& kDefinition = look_definitions::kSareeLook;
};

static_assert(ValuesMatchRows(SarheeDressUpSelectedItemsNames, look_definitions::kSareeLook.categories),
              "the values of SarheeDressUpSelectedItems are not the categories of the look's rows, in their order");
