// Scene loading: the build list, loads now and at the end of a frame, asynchronous loads,
// the survivors' scene, and the scene functions game code calls.
#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/engine_impl.h"
#include "platform/engine/game_object.h"
#include "platform/files/log.h"

namespace engine {

// A scene's index is its position here, so a pending load requested before this call refers to the
// new list afterwards.
void Engine::SetBuildList(std::vector<SceneEntry> list) { buildList_ = std::move(list); }

// The first entry wins when a name occurs twice; -1 means not found.
int Engine::SceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Engine::LoadSceneNow(std::string_view name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    return LoadSceneNow(index);
}

// Replaces the active scene at once, destroying its objects within the call, so code that runs
// inside a scene should use RequestLoad. A bad index is refused before anything is unloaded.
bool Engine::LoadSceneNow(int index) {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene index " + std::to_string(index) + " is not in the build list");
        return false;
    }
    Impl& m = *impl_;
    m.Unload(m.active);
    // Unloading only flagged the old scene's routines as cancelled; this frees them before the new
    // scene starts its own.
    m.SweepRoutines();
    const SceneEntry& entry = buildList_[static_cast<std::size_t>(index)];
    m.active = std::make_unique<Scene>(entry.name, index);
    Scene& scene = *m.active;
    Guard("building scene " + entry.name, [&] { entry.build(scene); });
    if (editHook_) Guard("editing scene " + entry.name, [&] { editHook_(scene); });
    // Components added while building have not woken, since refreshes do nothing in a scene that
    // is not live. Setting this before the walk lets them wake with the whole scene in place.
    scene.live_ = true;
    // Waking a root may move it to the survivors or add roots; walk the roots as they were.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : scene.roots_) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) RefreshActivation(*root);
    return true;
}

void Engine::RequestLoad(std::string_view name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    RequestLoad(index);
}

// Only notes the index; LoadRequestedScene acts on it as the last step of the frame, after the
// destroys. A later request replaces an earlier one: asking for 2 and then 5 loads 5.
void Engine::RequestLoad(int index) {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene index " + std::to_string(index) + " is not in the build list");
        return;
    }
    impl_->pendingLoad = index;
}

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = SceneIndex(name);
    if (op->sceneIndex < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return op;  // never done, as a load that cannot start
    }
    // One asynchronous load is tracked at a time, so an earlier unfinished one stops advancing.
    // Progress goes 0.225, 0.45, 0.675, 0.9 over four frames; from the fifth the load is
    // requested, provided allowSceneActivation is set and no other load is pending.
    impl_->async = op;
    return op;
}

// The reference is valid only until the next load or NewScene, which destroys the scene.
Scene& Engine::activeScene() { return *impl_->active; }
Scene& Engine::survivorScene() { return *impl_->survivors; }
std::vector<Scene*> Engine::loadedScenes() { return {impl_->active.get(), impl_->survivors.get()}; }

// Makes an empty scene outside the build list, hence index -1. It is live from the start, so
// components wake as they are added, not together after a build step as in LoadSceneNow.
Scene& Engine::NewScene(std::string name) {
    impl_->Unload(impl_->active);
    impl_->active = std::make_unique<Scene>(std::move(name), -1);
    impl_->active->live_ = true;
    return *impl_->active;
}

void Engine::MoveToSurvivors(GameObject& object) {
    // A scene owns only its roots, so the whole tree around the object moves, not just the object
    // itself.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    if (from == impl_->survivors.get()) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    Scene* to = impl_->survivors.get();
    // Each object keeps its own scene pointer, so the entire tree has to be updated. The objects
    // stay at their addresses and no callbacks run.
    detail::WalkObjects(*owned, [to](GameObject& each) { each.scene_ = to; });
    to->roots_.push_back(std::move(owned));
}

void SceneManager::LoadScene(std::string_view name) { Engine::Get().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Get().RequestLoad(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Get().RequestLoadAsync(name);
}
Scene& SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Get().buildList().size()); }

}  // namespace engine
