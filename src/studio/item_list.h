#pragma once
// Scene data only: a list of item settings a scene may carry; no operation uses it.
#include <vector>

#include "platform/engine/behaviour.h"
#include "studio/item_values.h"

class ItemList : public engine::Behaviour {
public:
    std::vector<ItemValues> itemValues;
};
