// The look-scene controller's guidance: the checklist of what the ready control waits for,
// and the way home from anywhere in the scene.
#include <algorithm>

#include "studio/look_scene_core.h"
#include "studio/look_scene_detail.h"

std::string LookSceneCore::CategoryName(int category) const {
    if (category >= 0 && static_cast<std::size_t>(category) < categoryNames.size())
        return categoryNames[static_cast<std::size_t>(category)];
    return "category " + std::to_string(category + 1);
}

void LookSceneCore::ShowChecklist() {
    if (!readyChecklist) return;
    const LookUiElements& u = ui();
    // Once the ready control shows, it says all there is to say.
    readyChecklist->SetActive(!(u.sheIsReady && u.sheIsReady->activeSelf()));
    // One entry per flag the ready control waits for, naming every category that sets it.
    std::vector<const bool*> flags;
    std::vector<std::string> names;
    const auto& categories = bindings().categories;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const bool* flag = categories[c].readiness;
        if (!flag) continue;
        const auto at = std::find(flags.begin(), flags.end(), flag);
        const std::string name = CategoryName(static_cast<int>(c));
        if (at == flags.end()) {
            flags.push_back(flag);
            names.push_back(name);
        } else {
            names[static_cast<std::size_t>(at - flags.begin())] += " or " + name;
        }
    }
    for (std::size_t i = 0; i < flags.size() && i < checklistEntries.size(); ++i)
        if (checklistEntries[i]) checklistEntries[i]->text = (*flags[i] ? "\xE2\x9C\x93 " : "\xE2\x97\x8B ") + names[i];
}

void LookSceneCore::Home() {
    // Already on the way out: a second bar would only start again.
    if (LoadingPanel && LoadingPanel->activeSelf()) return;
    // The search, the judging and its payment, the advert pacing: none goes on.
    StopAllRoutines();
    CancelInvoke();
    LoadingPanel->SetActive(true);
    StartRoutine(LoadingScene(homeScene));
}
