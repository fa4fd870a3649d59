#pragma once
// The undo and redo of one visit to a look: the last 50 changes to what the model wears,
// each kept as the outfit before and after it. It holds outfits only: a purchase or an
// advert unlock is never taken back.
#include <cstddef>
#include <deque>
#include <vector>

#include "studio/worn_outfit.h"

class WearHistory {
public:
    static constexpr std::size_t kMostSteps = 50;

    // A change from `before` to `after`; a new change forgets what could be redone.
    void Record(WornOutfit before, WornOutfit after);
    bool CanUndo() const { return undone_ < steps_.size(); }
    bool CanRedo() const { return undone_ > 0; }
    // The outfit to put back, or none when there is nothing to do.
    const WornOutfit* Undo();
    const WornOutfit* Redo();
    void Clear();
    std::size_t size() const { return steps_.size(); }

private:
    struct Step {
        WornOutfit before, after;
    };
    std::deque<Step> steps_;  // oldest first
    std::size_t undone_ = 0;  // steps at the end that have been undone
};
