#pragma once
// The seven cross-promotion links on their own, for a scene that needs only those.
#include "core/cross_promotion_buttons.h"
#include "platform/engine/behaviour.h"

class Cp : public engine::Behaviour, public CrossPromotionButtons {};
