#pragma once
// Presses from the window (mouse or finger, in window pixels) handed to the engine's input
// routing in canvas units, through the window's letterbox. While something covers the whole
// game (a full-screen advert) its own handler takes the presses instead.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "app/letterbox.h"

namespace app {

class PointerRouter {
public:
    void SetLetterbox(const Letterbox& box) { box_ = box; }
    const Letterbox& letterbox() const { return box_; }
    // Takes the press (a canvas point) and returns true when it handled it.
    std::function<bool(glm::vec2)> cover;

    void Press(glm::vec2 pixel);
    void Move(glm::vec2 pixel);
    // The mouse moving with no button down; none when it left the window.
    void Hover(std::optional<glm::vec2> pixel);
    // True when the release clicked a button of the game.
    bool Release(glm::vec2 pixel);

private:
    Letterbox box_{540, 960};
    bool coveredPress_ = false;
};

}  // namespace app
