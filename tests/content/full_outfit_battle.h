#pragma once
// A look scene's battle played as a player would: the opponent found, the studio opened, item 1
// of every category put on (unlocked first), the outfit submitted and the judging run to the
// level-complete panel. For tests that read what the battle shows afterwards.
#include <string>

#include "framework/scene_search.h"
#include "platform/headless/headless.h"
#include "platform/widgets/button.h"
#include "studio/item_info.h"
#include "studio/look_scene_core.h"

namespace contenttest {

inline LookSceneCore* PlayFullOutfitBattle() {
    LookSceneCore* look = framework::FindObjectOfType<LookSceneCore>();
    if (!look) return nullptr;
    engine::RunFor(4.5);
    look->LetsGo();
    engine::RunFor(2.2);
    const LookDefinition& definition = look->Definition();
    for (int c = 0; c < definition.CategoryCount(); ++c) {
        const auto at = static_cast<std::size_t>(c);
        look->MakeUp(definition.categories[at].tab == TabGroup::MakeUp ? 0 : 1);
        look->CatagoryImage[at]->gameObject().GetComponent<engine::Button>()->Click();
        ItemInfo& info = *look->itemLists[at][1];
        info.isLocked = false;
        info.itemBtn->Click();
    }
    look->Submit();
    engine::RunFor(20.0);
    return look;
}

}  // namespace contenttest
