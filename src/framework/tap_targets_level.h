#pragma once
// The logic of the framework's sample level: every target of the running level is a button;
// a tap hides it and counts a kill, and the level is complete once every target is down.
// Running out of time is the gameplay controller's own failure. The controller sets up only
// levels without timer and instruction itself, so this logic sets up the others as it starts;
// it must start after the controller (later in the scene).
#include <vector>

#include "framework/nvo_game_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/widgets/button.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

class TapTargetsLevel : public engine::Behaviour {
public:
    TapTargetsLevel() { NoUpdateCalls(); }

    engine::Ref<NVO_GameController> gameController;
    // Shows the kills as "hit / all".
    engine::Ref<engine::Text> killsLabel;

    int targetsLeft() const { return targetsLeft_; }

protected:
    void Start() override;

private:
    void OnTargetHit(engine::Button& target);
    void ShowKills() const;

    int targetCount_ = 0;
    int targetsLeft_ = 0;
    bool finished_ = false;
};
