// The look-scene controller's guidance: the checklist of what the ready control waits for,
// and the way home from anywhere in the scene.
#include <string>
#include <vector>

#include "studio/look_scene_core.h"
#include "studio/look_scene_detail.h"

std::string LookSceneCore::CategoryName(int category) const {
    if (category >= 0 && static_cast<std::size_t>(category) < categoryNames.size())
        return categoryNames[static_cast<std::size_t>(category)];
    return "category " + std::to_string(category + 1);
}

void LookSceneCore::ShowChecklist() {
    if (!readyChecklist) return;
    const LookUiElements& u = uIElements;
    // Once the ready control shows, it says all there is to say.
    readyChecklist->SetActive(!(u.sheIsReady && u.sheIsReady->activeSelf()));
    // One entry per flag the ready control waits for, naming every category that sets it.
    std::vector<std::string> names(plan_.flagNames.size());
    for (int c = 0; c < definition_.CategoryCount(); ++c) {
        const int flag = plan_.categories[static_cast<std::size_t>(c)].readiness;
        if (flag < 0) continue;
        std::string& entry = names[static_cast<std::size_t>(flag)];
        entry += (entry.empty() ? "" : " or ") + CategoryName(c);
    }
    for (std::size_t i = 0; i < names.size() && i < checklistEntries.size(); ++i)
        if (checklistEntries[i])
            checklistEntries[i]->text = (readinessFlags[i] ? "\xE2\x9C\x93 " : "\xE2\x97\x8B ") + names[i];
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
