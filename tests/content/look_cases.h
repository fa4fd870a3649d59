#pragma once
// The four looks as test cases: each look's controller class and its definition.
#include <gtest/gtest.h>

#include "core/look_definition.h"
#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"

namespace contenttest {

template <class L>
struct LookCase {
    using Look = L;
    static const LookDefinition& Content() { return L::kDefinition; }
};
using Looks = ::testing::Types<LookCase<CasualLook>, LookCase<SarheeDressUp>, LookCase<IndianLehngaLook>,
                               LookCase<MordranLook>>;

}  // namespace contenttest
