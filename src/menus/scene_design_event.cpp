/*
 * Builds the scene report, such as "Scene:MyMainMenu1", and sends it only if the analytics wrapper
 * exists.
 */
#include "menus/scene_design_event.h"

#include "ads/ga_manager.h"
#include "platform/engine/engine.h"

std::string SceneDesignEventText(const engine::Scene& scene) {
    return "Scene:" + scene.name() + std::to_string(scene.buildIndex());
}

void SendSceneDesignEvent() {
    if (GAManager::Instance) GAManager::Instance->LogDesignEvent(SceneDesignEventText(engine::SceneManager::GetActiveScene()));
}
