#pragma once
// The backups of the progress on a settings screen: a row per copy, newest first, with its
// date, coins and open looks; a damaged copy says so and has no restore control. Restoring
// asks first; a yes puts the copy in place of the progress, saves it, and tells the screen
// (which then shows its settings and balance afresh). A restore that cannot be done says so
// on screen, with why, and leaves the progress as it was.
#include <vector>

#include "core/save_backups.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

struct BackupRow {
    engine::Ref<engine::GameObject> row;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> restoreBtn;
};

class BackupsPanel : public engine::Behaviour {
public:
    std::vector<BackupRow> rows;
    engine::Ref<engine::Text> emptyText;  // shown while there is no copy
    engine::Ref<engine::GameObject> confirmPanel;
    engine::Ref<engine::Text> confirmText;
    // Raised after a restore was saved.
    engine::Event<> onRestored;

    // Reads the folder again and shows what is there.
    void Refresh();
    // The restore control of row `index`: asks before anything is changed.
    void AskRestore(int index);
    void ConfirmRestore();
    void CancelRestore();

    const std::vector<SaveBackup>& shown() const { return shown_; }

protected:
    void OnEnable() override;

private:
    std::vector<SaveBackup> shown_;
    int asked_ = -1;
};
