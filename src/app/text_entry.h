#pragma once
// Typing into the game's text boxes from the keyboard: a press on a text box starts editing
// it; typed letters and backspace show at once; Enter, or a press elsewhere, ends the edit,
// which the box then reports as a player's typing.
#include <string>

#include <glm/glm.hpp>

#include "platform/widgets/input_field.h"
#include "platform/engine/ref.h"

namespace app {

class TextEntry {
public:
    // A press at a canvas point: true when it landed on a text box, which is now being edited.
    // A press elsewhere ends the edit in progress.
    bool Press(glm::vec2 canvasPoint);
    void Type(const std::string& utf8);
    // The whole text as it is now, from a text box that edits it itself (the page's own box
    // on a phone, with the phone's keyboard and composition).
    void Replace(const std::string& utf8);
    void Backspace();
    // Ends the edit and reports it.
    void Finish();
    bool editing() const { return static_cast<bool>(field_); }
    // The text box being edited, or null.
    const engine::InputField* field() const { return field_.get(); }

private:
    engine::Ref<engine::InputField> field_;
    std::string draft_;
};

}  // namespace app
