#pragma once
// Carries the visibility of its own object over to objects that sit elsewhere in the tree
// but belong with it: when its object is hidden they are hidden too, and when it shows again
// each comes back as it was (one that was hidden stays hidden).
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class VisibleWith : public engine::Behaviour {
public:
    VisibleWith() { NoUpdateCalls(); }

    std::vector<engine::Ref<engine::GameObject>> followers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Each follower's own flag when this object was hidden, in the order of `followers`.
    std::vector<bool> shownBefore_;
};
