#include "platform/widgets/button.h"

#include "platform/engine/engine.h"
#include "platform/input/focus.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    Focus::Pressed(*this);
    // Each listener is guarded on its own, so one failing action does not stop the others.
    onClick.ForEachListener([this](const std::function<void()>& action) { Engine::Guard(this, "click", action); });
    return true;
}

}  // namespace engine
