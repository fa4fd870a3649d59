#pragma once
// The name of the item under a resting mouse, in a small tag above its button; a finger
// never hovers, so on a phone the name shows on a long press's try-on tag instead.
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

class ItemTooltip : public engine::Behaviour {
public:
    // A child of a root object at the canvas's centre, hidden while nothing is named.
    engine::Ref<engine::GameObject> tooltip;
    engine::Ref<engine::Text> tooltipText;
    // How far above the button's top edge the tag stands.
    float lift = 60.0f;

protected:
    void Update() override;
    void OnDisable() override;
};
