#pragma once
// The analytics report of a menu scene's start: "Scene:" followed directly by the active
// scene's name and its build index, with no separator between them.
#include <string>

namespace engine {
class Scene;
}

std::string SceneDesignEventText(const engine::Scene& scene);
// Sends the active scene's report through the analytics wrapper; nothing without a wrapper.
void SendSceneDesignEvent();
