/*
 * Small helpers for screens: they restart time and audio, act on references that may be empty,
 * report events and turn UTF-8 text to upper case. The upper-casing walks the text one character
 * at a time: NextCharacterLength measures and checks the bytes, Decode makes a code point of them,
 * UpperOf maps it and Encode writes it back. Bytes that form no valid character pass through
 * unchanged.
 */
#include "framework/framework_support.h"

#include <stdexcept>

#include "ads/log_events.h"
#include "core/save_data.h"
#include "platform/engine/time.h"

namespace framework {

void ResumeTimeAndAudio() {
    engine::Time::timeScale = 1.0f;
    engine::AudioListener::pause = false;
}

// Zero and negative amounts both give "000"; other amounts are not padded, so 5 gives "5".
std::string CoinsText(int coins) { return coins <= 0 ? "000" : std::to_string(coins); }

void PlaySound(const engine::Ref<engine::AudioSource>& source) {
    if (source && source->isActiveAndEnabled()) source->Play();
}

void SetSourceEnabled(const engine::Ref<engine::AudioSource>& source, bool on) {
    if (source) source->SetEnabled(on);
}

void ApplySoundSettings(const engine::Ref<engine::AudioSource>& music,
                        std::initializer_list<const engine::Ref<engine::AudioSource>*> buttonSounds) {
    const SaveData& save = SaveData::Instance();
    // Sources are only ever switched off here; turning a setting back on does not enable them
    // again. The pointers in buttonSounds must not be null, though the references they point to
    // may be empty.
    if (!save.isMusic) SetSourceEnabled(music, false);
    if (!save.isSound)
        for (const auto* source : buttonSounds) SetSourceEnabled(*source, false);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Text& ChildLabel(const engine::GameObject& object, int index) {
    engine::GameObject* child = object.GetChild(index);
    engine::Text* label = child ? child->GetComponent<engine::Text>() : nullptr;
    // A missing child and a child without a label end the same way, so callers can use the
    // returned reference without a check.
    if (!label)
        throw engine::MissingReference("no text label at child " + std::to_string(index) + " of " + object.path());
    return *label;
}

void ReportEvent(const std::string& name, const std::string& value) { LogEvents::Instance()->Event(name, name, value); }

namespace {

// The upper-case partner of a lower-case letter, or the letter itself.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == U'\u00B5') return U'\u039C';
    // 0xF7 is the division sign, which has no upper case; subtracting would turn it into the
    // multiplication sign, 0xD7.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs of upper then lower, with two runs where the lower comes second
    // at an even code point.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 1) ? c - 1 : c;
    // Capitals are odd in these runs: 0x17E gives 0x17D, while 0x17D stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    // Greek: the final sigma takes the capital sigma too.
    if (c == 0x3C2) return 0x3A3;
    // The final sigma has to be caught before this range, where the subtraction would give 0x3A2,
    // which is no letter.
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    // The accented vowels lie at uneven distances from their capitals: 0x3AD goes to 0x388, but
    // 0x3CD to 0x38E.
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one character at `at` of `length` bytes; false for a malformed sequence.
bool Decode(std::string_view text, std::size_t at, std::size_t length, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) {
        out = lead;
        return lead < 0x80;
    }
    // Strips the length marker from the lead byte: for three bytes the mask is 0xFF >> 4 = 0x0F,
    // which leaves four payload bits. The continuation bytes then add six bits each and must have
    // been checked by NextCharacterLength.
    char32_t value = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    out = value;
    return true;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

// `at` must lie inside the text. The lead byte's high bits give the length; a stray continuation
// byte, a sequence cut off by the end or a wrong following byte counts as 1, so a caller's loop
// moves on by at least one byte.
std::size_t NextCharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = NextCharacterLength(text, at);
        char32_t c = 0;
        // A longer sequence that decodes below 0x80 is copied as it is: the bytes C1 A1 would
        // decode to "a" and otherwise come out as a one-byte "A".
        if (Decode(text, at, length, c) && (length == 1 || c >= 0x80)) {
            const char32_t upper = UpperOf(c);
            // The mapped character may take fewer bytes than the original: 0x17F has two, its
            // capital "S" one. So `at` advances by the length read, not the length written.
            if (upper == c) out.append(text.substr(at, length));
            else Encode(upper, out);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

}  // namespace framework
