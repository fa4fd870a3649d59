/*
 * Shows the saved copies in a fixed set of rows and restores one in two steps. Refresh fills
 * shown_, whose index is also the row's index; AskRestore remembers that index in asked_, and
 * ConfirmRestore or CancelRestore clears it. An asked_ of -1 means that no question is open.
 */
#include "core/backups_panel.h"

#include "core/screen_notice.h"

namespace {
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void BackupsPanel::OnEnable() { Refresh(); }

void BackupsPanel::Refresh() {
    shown_ = SaveBackups::List();
    // Copies beyond the number of rows are dropped, so an index into shown_ always has a row.
    if (shown_.size() > rows.size()) shown_.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool used = i < shown_.size();
        setShown(rows[i].row, used);
        if (!used) continue;
        if (rows[i].label) rows[i].label->text = SaveBackups::Describe(shown_[i]);
        setShown(rows[i].restoreBtn, !shown_[i].damaged);
    }
    if (emptyText) emptyText->gameObject().SetActive(shown_.empty());
    // An open question is dropped, because its index pointed into the old list.
    asked_ = -1;
    setShown(confirmPanel, false);
}

void BackupsPanel::AskRestore(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size() || shown_[static_cast<std::size_t>(index)].damaged)
        return;
    asked_ = index;
    const SaveBackup& b = shown_[static_cast<std::size_t>(index)];
    if (confirmText)
        confirmText->text = "Put back the progress of " + b.date + " (" + std::to_string(b.coins) +
                            " coins)? What you have now will be replaced.";
    setShown(confirmPanel, true);
}

void BackupsPanel::ConfirmRestore() {
    const int index = asked_;
    setShown(confirmPanel, false);
    asked_ = -1;
    // Also turns away -1, so a second confirm does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
    std::string why;
    const bool restored = SaveBackups::Restore(shown_[static_cast<std::size_t>(index)].path, &why);
    // Comes after Restore, which still needs the path from the old list, and runs on failure too,
    // so the rows match the folder again.
    Refresh();
    if (!restored) {
        ScreenNotice::Show("The backup was not put back: " + why + ". Your progress is as it was.");
        return;
    }
    onRestored.Invoke();
    // Said on screen, over the panel: the list itself looks the same before and after.
    ScreenNotice::Show("Progress restored");
}

void BackupsPanel::CancelRestore() {
    asked_ = -1;
    setShown(confirmPanel, false);
}
