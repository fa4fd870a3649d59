#include "motion/visible_with.h"

#include <cstddef>

void VisibleWith::OnEnable() {
    // The first showing finds the followers as the scene set them.
    for (std::size_t i = 0; i < shownBefore_.size() && i < followers.size(); ++i)
        if (followers[i]) followers[i]->SetActive(shownBefore_[i]);
    shownBefore_.clear();
}

void VisibleWith::OnDisable() {
    shownBefore_.clear();
    for (auto& follower : followers) {
        shownBefore_.push_back(follower && follower->activeSelf());
        if (follower) follower->SetActive(false);
    }
}
