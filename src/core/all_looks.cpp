#include "core/all_looks.h"

#include <array>

#include "core/looks/casual_definition.h"
#include "core/looks/lehnga_definition.h"
#include "core/looks/modern_definition.h"
#include "core/looks/saree_definition.h"

namespace {
constexpr std::array<const LookDefinition*, 4> kLooks{
    &look_definitions::kCasualLook,
    &look_definitions::kSareeLook,
    &look_definitions::kLehngaLook,
    &look_definitions::kModernLook,
};
}  // namespace

std::span<const LookDefinition* const> AllLooks() { return kLooks; }

const LookDefinition* LookOfScene(std::string_view scene) {
    for (const LookDefinition* look : kLooks)
        if (look->scene == scene) return look;
    return nullptr;
}
