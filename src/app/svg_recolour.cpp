/*
 * Moves a picture's main colour and its shades to a new colour and leaves its other colours alone.
 * Recoloured takes the first colour of the source text as the main one, gathers the colours of its
 * family, and works out a replacement for each in hue, saturation and lightness. It then swaps
 * them in the text by position. Hex digits are lowered on the way in, so that one colour written
 * two ways meets the same entry.
 */
#include "app/svg_recolour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace app {
namespace {
constexpr std::string_view kIconSuffix = "_icon";
// A fill this grey counts as a metal or a neutral, whose family is the other greys.
constexpr float kGrey = 0.15f;
// Degrees of hue to either side of the main colour; the next one is a difference of lightness on a
// scale of 0 to 1.
constexpr float kHueReach = 25.0f;
constexpr float kGreyReach = 0.3f;

struct Hsl {
    float h = 0, s = 0, l = 0;
};

bool IsHex6(std::string_view text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Needs six hex digits, as IsHex6 checks: std::stoi throws on text it cannot read. The hue comes
// out in degrees, the rest from 0 to 1; ff8000 gives a hue of about 30, saturation 1 and lightness
// 0.5.
Hsl ToHsl(const std::string& hex) {
    const auto channel = [&](int at) { return static_cast<float>(std::stoi(hex.substr(static_cast<std::size_t>(at), 2), nullptr, 16)) / 255.0f; };
    const float r = channel(0), g = channel(2), b = channel(4);
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    Hsl out;
    out.l = (high + low) / 2.0f;
    const float d = high - low;
    // A pure grey keeps hue and saturation 0; going on would divide by zero.
    if (d <= 0.0f) return out;
    out.s = d / (1.0f - std::abs(2.0f * out.l - 1.0f));
    if (high == r)
        out.h = 60.0f * std::fmod((g - b) / d + 6.0f, 6.0f);
    else if (high == g)
        out.h = 60.0f * ((b - r) / d + 2.0f);
    else
        out.h = 60.0f * ((r - g) / d + 4.0f);
    return out;
}

// Undoes ToHsl. Hue 30, saturation 1 and lightness 0.5 give chroma 1 and x 0.5, hence ff8000.
// Saturation and lightness may come in out of range, as shifted shades do, and are clamped first.
std::string ToHex(Hsl c) {
    c.s = std::clamp(c.s, 0.0f, 1.0f);
    c.l = std::clamp(c.l, 0.0f, 1.0f);
    const float chroma = (1.0f - std::abs(2.0f * c.l - 1.0f)) * c.s;
    const float hp = std::fmod(c.h + 360.0f, 360.0f) / 60.0f;
    const float x = chroma * (1.0f - std::abs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = chroma, g = x;
    else if (hp < 2) r = x, g = chroma;
    else if (hp < 3) g = chroma, b = x;
    else if (hp < 4) g = x, b = chroma;
    else if (hp < 5) r = x, b = chroma;
    else r = chroma, b = x;
    const float m = c.l - chroma / 2.0f;
    char text[8];
    const auto byte = [&](float v) { return static_cast<int>(std::lround(std::clamp(v + m, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(text, sizeof text, "%02x%02x%02x", byte(r), byte(g), byte(b));
    return text;
}

// Goes the short way round the circle: 350 and 10 are 20 degrees apart, not 340.
float HueDistance(float a, float b) {
    const float d = std::abs(a - b);
    return std::min(d, 360.0f - d);
}

// Calls `each(position, hex)` for every colour value `="#rrggbb"` of the text, in order.
template <class Each>
void EachColour(const std::string& text, Each each) {
    for (std::size_t at = text.find("=\"#"); at != std::string::npos; at = text.find("=\"#", at + 3)) {
        const std::size_t start = at + 3;
        // Six digits and the closing quote must fit, so short forms such as #abc are passed over.
        if (start + 7 > text.size() || text[start + 6] != '"') continue;
        const std::string hex = text.substr(start, 6);
        if (IsHex6(hex)) each(start, Lower(hex));
    }
}

// The first colour the text paints with, a fill or a line: the item's body, drawn first.
std::optional<std::string> FirstColour(const std::string& text) {
    std::optional<std::string> first;
    std::size_t firstAt = std::string::npos;
    for (const std::string_view attribute : {" fill=\"#", " stroke=\"#"}) {
        const std::size_t at = text.find(attribute);
        const std::size_t start = at + attribute.size();
        // Of the two attributes the one standing earlier in the text wins, whichever is looked for
        // first.
        if (at == std::string::npos || at > firstAt || start + 7 > text.size() || text[start + 6] != '"') continue;
        const std::string hex = text.substr(start, 6);
        if (!IsHex6(hex)) continue;
        first = Lower(hex);
        firstAt = at;
    }
    return first;
}

// The hue of a near grey says little, so greys are matched by lightness and colours by hue; a grey
// never joins a coloured family, nor a colour a grey one.
bool InFamily(const Hsl& main, const Hsl& c) {
    if (main.s < kGrey) return c.s < kGrey && std::abs(c.l - main.l) <= kGreyReach;
    return c.s >= kGrey && HueDistance(c.h, main.h) <= kHueReach;
}
}  // namespace

// "hat_icon" gives "hat"; a name that is nothing but the suffix stays whole.
std::string FamilySourceOf(const std::string& picture) {
    if (picture.size() > kIconSuffix.size() && picture.compare(picture.size() - kIconSuffix.size(), kIconSuffix.size(), kIconSuffix) == 0)
        return picture.substr(0, picture.size() - kIconSuffix.size());
    return picture;
}

// The family comes from familySource, not from text, so two pictures given the same source change
// alike. The text comes back unchanged when the source has no colour to start from or `colour` is
// not six bare hex digits.
std::string Recoloured(const std::string& text, const std::string& familySource, const std::string& colour) {
    const auto first = FirstColour(familySource);
    if (!first || !IsHex6(colour)) return text;
    const Hsl main = ToHsl(*first);
    const Hsl target = ToHsl(Lower(colour));
    std::map<std::string, std::string> moved;
    EachColour(familySource, [&](std::size_t, const std::string& hex) {
        if (moved.count(hex)) return;
        const Hsl c = ToHsl(hex);
        if (!InFamily(main, c)) return;
        // The item's own colour becomes the new one; its shades keep their distance from it.
        const float strength = main.s >= kGrey ? c.s / main.s : 1.0f;
        // With a main saturation of 0.8, a shade of 0.4 has strength 0.5, so a target of 0.6 gives
        // it 0.3. A grey target skips the scaling, and all shades take its low saturation.
        const float s = target.s < kGrey ? target.s : target.s * strength;
        moved[hex] = ToHex({target.h, s, target.l + (c.l - main.l)});
    });
    std::string out = text;
    // Positions are found in `text` and used in `out`; they agree because six digits replace six.
    EachColour(text, [&](std::size_t at, const std::string& hex) {
        if (const auto it = moved.find(hex); it != moved.end()) out.replace(at, 6, it->second);
    });
    return out;
}

}  // namespace app
