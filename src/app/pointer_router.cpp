/*
 * Turns window pixels into canvas points for the game's input, and remembers whether the cover
 * took a press so that its moves and release are kept from the game too.
 */
#include "app/pointer_router.h"

#include "platform/input/input.h"

namespace app {

void PointerRouter::Press(glm::vec2 pixel) {
    const glm::vec2 p = box_.ToCanvas(pixel);
    coveredPress_ = cover && cover(p);
    if (!coveredPress_) engine::Input::PointerDown(p);
}

void PointerRouter::Move(glm::vec2 pixel) {
    if (!coveredPress_) engine::Input::PointerMove(box_.ToCanvas(pixel));
}

void PointerRouter::Hover(std::optional<glm::vec2> pixel) {
    engine::Input::PointerHover(pixel ? std::optional<glm::vec2>(box_.ToCanvas(*pixel)) : std::nullopt);
}

bool PointerRouter::Release(glm::vec2 pixel) {
    if (coveredPress_) {
        // Cleared here so that later moves reach the game again.
        coveredPress_ = false;
        return false;
    }
    return engine::Input::PointerUp(box_.ToCanvas(pixel));
}

}  // namespace app
