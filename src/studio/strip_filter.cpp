/*
 * Filters a look's item strip by locked state and closes the gaps. ShowItems stores the choice in
 * a map shared by the StripFilter objects and keyed by look, marks the buttons, then runs the
 * changed callback, through which the owner can call Apply. Apply reads the choice back, hides or
 * moves the items and shifts the focus. The map outlives the object, so Start can mark an earlier
 * choice again.
 */
#include "studio/strip_filter.h"

#include "platform/engine/game_object.h"
#include "platform/input/focus.h"

namespace {
std::map<std::string, StripFilter::Show>& runChoices() {
    static std::map<std::string, StripFilter::Show> choices;
    return choices;
}
}  // namespace

void StripFilter::ResetRun() { runChoices().clear(); }

void StripFilter::Start() { MarkChoice(); }

StripFilter::Show StripFilter::shown() const {
    // A look with no entry counts as All; find is used so that asking adds nothing to the map.
    const auto it = runChoices().find(look);
    return it == runChoices().end() ? Show::All : it->second;
}

void StripFilter::ShowItems(int choice) {
    if (choice < 0 || choice >= kChoices) return;
    runChoices()[look] = static_cast<Show>(choice);
    MarkChoice();
    if (changed) changed();
}

void StripFilter::MarkChoice() {
    for (std::size_t i = 0; i < filterTab.size(); ++i)
        if (filterTab[i]) filterTab[i]->sprite = static_cast<int>(i) == static_cast<int>(shown()) ? tabShown : tabOther;
}

bool StripFilter::Lets(Show show, const ItemInfo& item) {
    switch (show) {
        case Show::Owned: return !item.isLocked;
        case Show::Locked: return item.isLocked;
        case Show::All: break;
    }
    return true;
}

void StripFilter::Apply(engine::ScrollView& view, const ItemButtons& items) {
    // The places are taken on the first call for this list, before the loop below moves items;
    // taken later, they would already be the closed-up ones.
    auto [at, added] = places_.try_emplace(&items);
    if (added)
        for (const auto& item : items) at->second.push_back(item ? item->gameObject().transform.localPosition : glm::vec3(0.0f));
    const std::vector<glm::vec3>& places = at->second;
    const Show show = shown();
    engine::Button* focused = engine::Focus::Focused();
    bool focusHidden = false;
    engine::Button* first = nullptr;
    std::size_t next = 0;
    for (std::size_t i = 0; i < items.size() && i < places.size(); ++i) {
        if (!items[i]) continue;
        ItemInfo& item = *items[i];
        engine::GameObject& object = item.gameObject();
        const bool lets = Lets(show, item);
        object.SetActive(lets);
        if (!lets) {
            focusHidden = focusHidden || (focused && item.itemBtn && item.itemBtn.get() == focused);
            continue;
        }
        // next counts shown items: with Owned and items unlocked, locked, unlocked, the third
        // takes the second place.
        object.transform.localPosition = places[next++];
        if (!first && item.itemBtn) first = item.itemBtn.get();
    }
    // Kept within what is left: a shorter strip does not stay scrolled past its end.
    view.Scroll({0.0f, 0.0f});
    if (focusHidden && first) engine::Focus::FocusOn(*first);
    if (filterEmpty) filterEmpty->gameObject().SetActive(next == 0);
}
