// The look-scene controller as the studio tools see it (studio/studio_look.h): a view of
// each category made from the look's bindings, and the put-on step of a tap.
#include "studio/look_scene_core.h"

std::string LookSceneCore::StudioLookName() const { return gameObject().name; }

const std::vector<StudioCategory>& LookSceneCore::StudioCategories() {
    if (!studioCategories_.empty()) return studioCategories_;
    for (const CategoryBinding& binding : bindings().categories) {
        StudioCategory c;
        c.layer = *binding.layer;
        c.key = c.layer ? c.layer->gameObject().name : std::string();
        c.items = binding.items;
        c.sprites = binding.sprites;
        c.rank = binding.rank;
        for (const auto* layer : binding.hidesOnPutOn) c.hidesOnPutOn.push_back(*layer);
        for (const auto* layer : binding.showsOnPutOn) c.showsOnPutOn.push_back(*layer);
        c.backdrop = binding.backdrop;
        studioCategories_.push_back(std::move(c));
    }
    return studioCategories_;
}

void LookSceneCore::PutOnItem(int category, int position) {
    const auto& categories = bindings().categories;
    if (category < 0 || category >= static_cast<int>(categories.size())) return;
    const CategoryBinding& binding = categories[static_cast<std::size_t>(category)];
    const auto p = static_cast<std::size_t>(position);
    const ItemButtons& items = *binding.items;
    const auto& sprites = *binding.sprites;
    const auto& layer = *binding.layer;
    if (position < 0 || p >= items.size() || p >= sprites.size() || !sprites[p] || !layer || items[p]->isLocked) return;
    PutOn(binding, position, layer, sprites[p]);
}

void LookSceneCore::AfterStudioChange() {
    if (itemSelectSFX) itemSelectSFX->Play();
    ShowWornItems();
    ShowCoins();
}

void LookSceneCore::ShowWornItems() { GetItemsInfo(); }

std::vector<engine::Ref<engine::GameObject>> LookSceneCore::PhotoSubjects() {
    std::vector<engine::Ref<engine::GameObject>> subjects;
    if (CharactorMover) subjects.push_back(&CharactorMover->gameObject());
    if (const auto* backdrop = bindings().backdrop; backdrop && *backdrop) subjects.push_back(&(*backdrop)->gameObject());
    return subjects;
}
