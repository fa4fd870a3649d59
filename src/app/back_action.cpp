#include "app/back_action.h"

#include "platform/focus.h"

namespace app {

bool PressBackAction() { return engine::Focus::Back(); }

}  // namespace app
