/*
 * Undone steps stay at the back of the deque, counted by undone_, until Record drops them; with
 * three steps and one undone, Undo returns the second step's before and Redo the third's after.
 */
#include "studio/wear_history.h"

void WearHistory::Record(WornOutfit before, WornOutfit after) {
    if (before == after) return;
    steps_.resize(steps_.size() - undone_);
    undone_ = 0;
    steps_.push_back({std::move(before), std::move(after)});
    if (steps_.size() > kMostSteps) steps_.pop_front();
}

// The pointer leads into steps_, so a later Record or Clear can end its life.
const WornOutfit* WearHistory::Undo() {
    if (!CanUndo()) return nullptr;
    ++undone_;
    return &steps_[steps_.size() - undone_].before;
}

const WornOutfit* WearHistory::Redo() {
    if (!CanRedo()) return nullptr;
    const WornOutfit* after = &steps_[steps_.size() - undone_].after;
    --undone_;
    return after;
}

void WearHistory::Clear() {
    steps_.clear();
    undone_ = 0;
}
