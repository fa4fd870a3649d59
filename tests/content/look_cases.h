#pragma once
// The four looks as test cases: each look's controller class and its content table.
#include <gtest/gtest.h>

#include "content/look_scenes.h"

namespace contenttest {

template <class L, const content::LookContent<L>& (*ContentOf)()>
struct LookCase {
    using Look = L;
    static const content::LookContent<L>& Content() { return ContentOf(); }
};
using Looks = ::testing::Types<LookCase<CasualLook, content::CasualLookContent>,
                               LookCase<SarheeDressUp, content::SareeLookContent>,
                               LookCase<IndianLehngaLook, content::LehngaLookContent>,
                               LookCase<MordranLook, content::ModernLookContent>>;

}  // namespace contenttest
