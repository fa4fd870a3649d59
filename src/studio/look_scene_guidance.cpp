// The look-scene controller's guidance: the checklist of what the ready control waits for,
// and the way home from anywhere in the scene.
#include <string>
#include <vector>

#include "studio/look_scene_core.h"
#include "studio/look_scene_detail.h"

namespace {
// "a", "a or b", "a, b or c": one entry names every category that sets its flag.
// "a dress" is "dress" once chosen.
std::string Chosen(const std::string& choice) {
    for (const char* article : {"a ", "an "})
        if (choice.rfind(article, 0) == 0) return choice.substr(std::string(article).size());
    return choice;
}

std::string Either(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return list;
}
}  // namespace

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
    // An entry says what the flag tracks: a choice made in this visit, not what she wears.
    // She starts dressed, yet nothing is chosen; what is taken off again stays chosen.
    std::vector<std::vector<std::string>> names(plan_.flagNames.size()), choices(plan_.flagNames.size());
    for (int c = 0; c < definition_.CategoryCount(); ++c) {
        const int flag = plan_.categories[static_cast<std::size_t>(c)].readiness;
        if (flag < 0) continue;
        const auto at = static_cast<std::size_t>(c);
        const std::string choice = at < choiceNames.size() && !choiceNames[at].empty() ? choiceNames[at] : CategoryName(c);
        choices[static_cast<std::size_t>(flag)].push_back(choice);
        names[static_cast<std::size_t>(flag)].push_back(Chosen(choice));
    }
    for (std::size_t i = 0; i < names.size() && i < checklistEntries.size(); ++i)
        if (checklistEntries[i])
            checklistEntries[i]->text = readinessFlags[i] ? "\xE2\x9C\x93 " + Either(names[i]) + " chosen"
                                                          : "\xE2\x97\x8B choose " + Either(choices[i]);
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
