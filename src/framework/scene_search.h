#pragma once
// Searches over every loaded scene (the active one, then the survivors), active objects only.
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace framework {

template <class T>
T* FindObjectOfType() {
    for (engine::Scene* scene : engine::Engine::Get().loadedScenes())
        for (const auto& root : scene->roots())
            if (root->activeInHierarchy() && !root->destroyed())
                if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

std::vector<engine::GameObject*> FindGameObjectsWithTag(const std::string& tag);

}  // namespace framework
