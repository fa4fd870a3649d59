// The look-scene controller as the studio tools see it (studio/studio_look.h): a view of
// each category made from the look's definition, and the put-on step of a tap.
#include "studio/look_scene_core.h"

#include "platform/widgets/scroll_view.h"

std::string LookSceneCore::StudioLookName() const { return gameObject().name; }

const std::vector<StudioCategory>& LookSceneCore::StudioCategories() {
    if (!studioCategories_.empty()) return studioCategories_;
    for (int category = 0; category < definition_.CategoryCount(); ++category) {
        const auto at = static_cast<std::size_t>(category);
        const CategoryPlan& plan = plan_.categories[at];
        StudioCategory c;
        c.layer = layers[at];
        c.key = c.layer ? c.layer->gameObject().name : std::string();
        c.items = &itemLists[at];
        c.sprites = &itemSprites[at];
        c.rank = plan.rank >= 0 ? &ranks[static_cast<std::size_t>(plan.rank)] : nullptr;
        for (const int other : plan.hides) c.hidesOnPutOn.push_back(layers[static_cast<std::size_t>(other)]);
        for (const int other : plan.shows) c.showsOnPutOn.push_back(layers[static_cast<std::size_t>(other)]);
        c.backdrop = definition_.categories[at].backdrop;
        studioCategories_.push_back(std::move(c));
    }
    return studioCategories_;
}

void LookSceneCore::PutOnItem(int category, int position) {
    if (category < 0 || category >= definition_.CategoryCount()) return;
    const auto at = static_cast<std::size_t>(category);
    const auto p = static_cast<std::size_t>(position);
    const ItemButtons& items = itemLists[at];
    const auto& sprites = itemSprites[at];
    const auto& layer = layers[at];
    if (position < 0 || p >= items.size() || p >= sprites.size() || !sprites[p] || !layer || items[p]->isLocked) return;
    PutOn(category, position, layer, sprites[p]);
}

void LookSceneCore::AfterStudioChange() {
    if (itemSelectSFX) itemSelectSFX->Play();
    ShowWornItems();
}

void LookSceneCore::ShowWornItems() {
    // What the tools put back brings its colours: they become the items' choices.
    FollowWornColours();
    GetItemsInfo();
    ScrollToWorn();
}

void LookSceneCore::ScrollToWorn() {
    // The open strip shows what the dice, undo or redo has just put on, wherever it lies.
    const int category = CurrentCategory();
    if (category < 0) return;
    const auto at = static_cast<std::size_t>(category);
    const int worn = WornPosition(itemLists[at]);
    engine::ScrollView* scroll = StripView(category);
    if (!scroll || worn < 0) return;
    const auto& item = itemLists[at][static_cast<std::size_t>(worn)];
    if (item && item->gameObject().activeSelf()) scroll->ScrollIntoView(item->gameObject());
}

std::vector<engine::Ref<engine::GameObject>> LookSceneCore::PhotoSubjects() {
    std::vector<engine::Ref<engine::GameObject>> subjects;
    if (CharactorMover) subjects.push_back(&CharactorMover->gameObject());
    if (plan_.backdrop >= 0)
        if (const auto& backdrop = layers[static_cast<std::size_t>(plan_.backdrop)]) subjects.push_back(&backdrop->gameObject());
    return subjects;
}
