#pragma once
// The language and reading panel that both settings screens open, with the control that
// opens it: over the screen, a row of choices for the language, the text size and reduce
// motion, and a close control.
#include "content/backups_content.h"
#include "core/reading_panel.h"
#include "platform/engine/game_object.h"

namespace content {

// A settings screen's button a row wide: the openers of the backups and of the language.
inline constexpr glm::vec2 kSettingsRowButton{640.0f, 110.0f};

// Hidden; `opener` is the control's place in `controls`, the panel goes over `parent`.
ReadingPanel& BuildReadingPanel(engine::GameObject& parent, engine::GameObject& controls, glm::vec2 opener,
                                glm::vec2 openerSize, const BackupsPanelArt& art);

}  // namespace content
