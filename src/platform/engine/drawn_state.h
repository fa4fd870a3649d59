#pragma once
// What the loaded scenes show, watched from one frame to the next, so that a back-end draws
// only when something drawn changed: a transform, a sprite, a colour, a fill, a text, an
// activation or a scene. Each look walks the shown objects in drawing order, their places and
// what their widgets show, and compares a digest of it with the last look's: changes made
// through any field or call are seen, and nothing in the frame loop pays for it (only a
// back-end that draws looks). It errs one way only: something unseen that moved (an empty
// group, a see-through picture's place) may ask for a frame that shows nothing new.
// Widgets on or under an object marked `ambientMotion` are watched apart: their changes are
// decoration the back-end may show less often.
#include <cstdint>

namespace engine {

class DrawnState {
public:
    struct Changes {
        bool drawn = false;    // something other than ambient motion changed
        bool ambient = false;  // ambient motion changed
        bool any() const { return drawn || ambient; }
    };

    // What changed since the last look (everything, at the first).
    Changes Look();
    // The next look reports a change (the screen was lost, resized or drawn over).
    void Forget() { looked_ = false; }

private:
    bool looked_ = false;
    std::uint64_t drawn_ = 0;
    std::uint64_t ambient_ = 0;
};

}  // namespace engine
