#pragma once
// The backups list that both settings screens open: over the screen, a row per copy with its
// restore control, the question asked before a restore, and a close control.
#include <string>

#include "core/backups_panel.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/sprite.h"

namespace content {

// `close` dresses the safe choices, `warning` the restore that replaces the progress.
struct BackupsPanelArt {
    engine::Sprite dim, window, button, close, warning;
};

// Hidden; showing it reads the folder afresh.
BackupsPanel& BuildBackupsPanel(engine::GameObject& parent, const BackupsPanelArt& art);

}  // namespace content
