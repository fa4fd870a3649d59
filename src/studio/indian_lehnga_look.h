/*
 * Gives the common look controller its lehnga categories and definition; the enum, the
 * definition's rows and the tabs have to keep one order.
 */
#pragma once
// The bridal lehnga look: 17 categories.
#include <cstdint>

#include "core/look_definition.h"
#include "core/looks/lehnga_definition.h"
#include "studio/look_scene.h"

// A category's value is also the index of its tab.
LOOK_CATEGORIES(IndianLehngaSelectedItem,
                Dress = 0, Hair = 1, Bangels = 2, MathaPatti = 3, EarRings = 4, Bindi = 5, EyeShades = 6,
                Lipstick = 7, Mehndi = 8, NeckLace = 9, NoseRing = 10, Shoes = 11, Jhumka = 12, BackGround = 13,
                Dupatta = 14, mangalsutar = 15, mala = 16);

class IndianLehngaLook : public LookScene<IndianLehngaLook, IndianLehngaSelectedItem> {
public:
    // Passed to LookSceneCore by the LookScene constructor, and matched by address when a
    // controller class is looked up, so it must refer to the shared definition itself.
    static constexpr const LookDefinition& kDefinition = look_definitions::kLehngaLook;
};

// A mismatch fails the build here, before a tab could open another category's strip or locks.
static_assert(ValuesMatchRows(IndianLehngaSelectedItemNames, look_definitions::kLehngaLook.categories),
              "the values of IndianLehngaSelectedItem are not the categories of the look's rows, in their order");
