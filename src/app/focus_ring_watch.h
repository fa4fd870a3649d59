#pragma once
// Tells a drawer that waits for change when the focus ring appeared, moved or went: the ring
// is drawn over the scenes, so the scenes' own state does not show it.
#include <cstdint>
#include <limits>

#include "platform/input/focus.h"

namespace app {

class FocusRingWatch {
public:
    bool Changed() {
        // Looking at the ring drops it from a control that went, which is a change too.
        engine::Focus::Ring();
        const std::uint64_t now = engine::Focus::revision();
        const bool changed = now != seen_;
        seen_ = now;
        return changed;
    }

private:
    std::uint64_t seen_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace app
