#pragma once
// What the battle reads of the look it runs in: the look's definition, each category's item
// buttons, pictures, model layer and ranks, the studio's shared scene references and the
// component whose sequences the battle's are. The look-scene controller offers it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/look_definition.h"
#include "core/look_plan.h"
#include "platform/engine/behaviour.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"
#include "studio/item_info.h"
#include "studio/look_ui_elements.h"

class MRS_Manager;
class CoinsAdder;

class BattleLook {
public:
    virtual const LookDefinition& Definition() const = 0;
    const LookPlan& Plan() const { return LookPlan::Of(Definition()); }
    // Entry c of each is the category of value c.
    virtual const ItemButtons& Items(int category) const = 0;
    virtual const std::vector<engine::Sprite>& Sprites(int category) const = 0;
    virtual const engine::Ref<engine::Image>& Layer(int category) const = 0;
    // The rank in a slot of the look's plan: -1 while nothing ranked is worn.
    virtual std::int32_t Rank(int slot) const = 0;
    // The category as the player reads it.
    virtual std::string CategoryName(int category) const = 0;
    virtual LookUiElements& Ui() = 0;
    // The player's model and the coin counter of the coin bar.
    virtual const engine::Ref<MRS_Manager>& Model() const = 0;
    virtual const engine::Ref<CoinsAdder>& CoinCounter() const = 0;
    // The component that runs the battle's sequences: leaving the scene ends them with it.
    virtual engine::Behaviour& Runner() = 0;

protected:
    ~BattleLook() = default;
};
