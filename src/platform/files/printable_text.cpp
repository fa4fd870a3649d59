#include "platform/files/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// The length of the UTF-8 sequence at the start of `text` and its code point; 0 when the
// bytes there are not one (bad lead, cut short, overlong, a surrogate or beyond U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // 0xc0 and 0xc1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: e2 80 ae gives 0x2, then 0x80, then 0x202e.
        point = (point << 6) | (byte(i) & 0x3fu);
    }
    // The least point each length may carry, indexed by length: e0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

bool Hidden(char32_t point) {
    return (point >= 0x80 && point <= 0x9f) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x200e && point <= 0x200f) || (point >= 0x202a && point <= 0x202e) ||
           (point >= 0x2066 && point <= 0x2069);
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char escape[16];
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = c >= 0x80 ? DecodeUtf8(text.substr(i), point) : 0;
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out.append(escape);
            // Only one byte is skipped, so a valid sequence right after a stray byte is still
            // recognised.
            ++i;
        } else if (Hidden(point)) {
            std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(point));
            out.append(escape);
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace engine
