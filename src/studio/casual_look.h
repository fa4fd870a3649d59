/*
 * Ties the casual look's category enum and its definition to the common controller, and stops the
 * build when the two disagree.
 */
#pragma once
// The casual look: 11 categories.
#include <cstdint>

#include "core/look_definition.h"
#include "core/looks/casual_definition.h"
#include "studio/look_scene.h"

// A category's value is also the index of its tab.
LOOK_CATEGORIES(CasualLookSelectedItem,
                Dress = 0, Hair = 1, Bangels = 2, Glasses = 3, EarRings = 4, EyeShades = 5, Lipstick = 6,
                NeckLace = 7, Bouquet = 8, Shoes = 9, BackGround = 10);

class CasualLook : public LookScene<CasualLook, CasualLookSelectedItem> {
public:
    // A reference, not a copy: AddLookController finds the class by comparing this definition's
    // address.
    static constexpr const LookDefinition& kDefinition = look_definitions::kCasualLook;
};

// The values index the controller's per-category vectors, so a category added or moved must change
// in both places.
static_assert(ValuesMatchRows(CasualLookSelectedItemNames, look_definitions::kCasualLook.categories),
              "the values of CasualLookSelectedItem are not the categories of the look's rows, in their order");
