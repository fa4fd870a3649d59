#include "app/back_action.h"

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/input.h"

namespace app {

bool PressBackAction() {
    // The topmost one is the screen in front.
    const engine::Widget* front = nullptr;
    engine::VisitDrawOrder([&](engine::Widget& w, const std::optional<engine::CanvasRect>&) {
        if (w.gameObject().name == kBackControlName && w.gameObject().GetComponent<engine::Button>()) front = &w;
    });
    return front && engine::Input::Tap(engine::RectOf(*front).centre);
}

}  // namespace app
