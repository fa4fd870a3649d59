/*
 * Walks the object trees of the loaded scenes depth first and gathers plain, non-owning pointers
 * to the objects with a given tag, each parent before its children.
 */
#include "framework/scene_search.h"

namespace framework {

namespace {
// An inactive or destroyed object ends its branch: its children are not looked at either.
void collectTagged(engine::GameObject& object, const std::string& tag, std::vector<engine::GameObject*>& out) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    if (object.tag == tag) out.push_back(&object);
    for (const auto& child : object.children()) collectTagged(*child, tag, out);
}
}  // namespace

std::vector<engine::GameObject*> FindGameObjectsWithTag(const std::string& tag) {
    std::vector<engine::GameObject*> found;
    for (engine::Scene* scene : engine::Engine::Get().loadedScenes())
        for (const auto& root : scene->roots()) collectTagged(*root, tag, found);
    return found;
}

}  // namespace framework
