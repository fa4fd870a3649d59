/*
 * Hands the press to the focus code and returns its answer.
 */
#include "app/back_action.h"

#include "platform/input/focus.h"

namespace app {

bool PressBackAction() { return engine::Focus::Back(); }

}  // namespace app
