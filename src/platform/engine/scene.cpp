/*
 * Owns the root objects of a scene and looks objects up by path, matching the first part against
 * the roots and leaving the rest to the object found.
 */
#include "platform/engine/scene.h"

#include "platform/engine/game_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    return *roots_.back();
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name: if the first `A` has no `B`, the search for `A/B` tries the next
        // `A`.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
