/*
 * Keeps one text box under edit and a draft of its text, from the press that picks the box to the
 * finish that reports the draft.
 */
#include "app/text_entry.h"

#include "platform/engine/game_object.h"
#include "platform/input/input.h"

namespace app {

bool TextEntry::Press(glm::vec2 p) {
    engine::Graphic* target = engine::Input::Raycast(p);
    engine::InputField* field = target ? target->gameObject().GetComponentInParent<engine::InputField>() : nullptr;
    if (field && field_.get() == field) return true;
    // The old edit is reported before the new box's text overwrites the draft.
    Finish();
    if (!field || !field->interactable) return false;
    field_ = field;
    draft_ = field->text();
    return true;
}

void TextEntry::Type(const std::string& utf8) {
    if (!field_) return;
    field_->SetText(draft_ + engine::InputField::KeepDrawable(utf8));
    // Read back, so the next letter is added to what the box holds.
    draft_ = field_->text();
}

void TextEntry::Replace(const std::string& utf8) {
    if (!field_) return;
    field_->SetText(utf8);
    draft_ = field_->text();
}

void TextEntry::Backspace() {
    if (!field_ || draft_.empty()) return;
    // Back over one whole character, whatever its length in UTF-8.
    std::size_t end = draft_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(draft_[end]) & 0xC0) == 0x80) --end;
    // "aé" is 61 C3 A9: end goes from 2 to 1, leaving "a".
    draft_.erase(end);
    field_->SetText(draft_);
}

void TextEntry::Finish() {
    engine::InputField* field = field_.get();
    // Cleared first, so editing() is already false while Type runs.
    field_ = nullptr;
    if (field) field->Type(draft_);
}

}  // namespace app
