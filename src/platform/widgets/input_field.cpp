/*
 * Keeps the text of an input box within its character limit and mirrors it into the labels. Typed
 * text first loses the letters that cannot be drawn, then is cut, stored, shown and reported; text
 * set by code is only cut, stored and shown.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace engine {
namespace {
// The bytes of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A byte that
    // fits no pattern counts as 1, which keeps the loops moving forward.
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

int countUtf8(const std::string& s) {
    int count = 0;
    for (std::size_t i = 0; i < s.size(); i += characterLength(static_cast<unsigned char>(s[i]))) ++count;
    return count;
}

// Cuts at a whole UTF-8 character so that a limit never splits a letter.
std::string limitUtf8(const std::string& s, int limit) {
    if (limit <= 0) return s;
    std::size_t i = 0;
    int count = 0;
    while (i < s.size() && count < limit) {
        i += characterLength(static_cast<unsigned char>(s[i]));
        ++count;
    }
    return s.substr(0, std::min(i, s.size()));
}
}  // namespace

void InputField::SetText(std::string value) {
    text_ = limitUtf8(value, characterLimit);
    Show();
}

std::string InputField::KeepDrawable(const std::string& typed) {
    if (!drawable) return typed;
    std::string kept;
    bool left = false;
    for (std::size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // Clamped to the bytes that remain, so a character broken off at the end is not read past
        // the string.
        const std::size_t length = std::min(characterLength(lead), typed.size() - i);
        // The mask drops the length bits of the lead byte: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 =
        // 0xE9.
        char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) letter = (letter << 6) | (static_cast<unsigned char>(typed[i + k]) & 0x3F);
        if (drawable(letter)) kept.append(typed, i, length);
        else left = true;
        i += length;
    }
    // Called once per text, however many letters were left out.
    if (left && refused) refused();
    return kept;
}

void InputField::Type(const std::string& typed) {
    if (!interactable) return;
    // The typed text replaces the old one. Filtering comes before the cut so that dropped letters
    // do not use up the limit.
    text_ = limitUtf8(KeepDrawable(typed), characterLimit);
    Show();
    onValueChanged.Invoke(text_);
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->gameObject().SetActive(text_.empty());
    if (characterCount && characterLimit > 0)
        characterCount->text = std::to_string(countUtf8(text_)) + " / " + std::to_string(characterLimit);
}

}  // namespace engine
