#pragma once
// A picture, known by its asset name (assets/<name>.svg in the app). Empty means absent.
#include <string>
#include <string_view>

namespace engine {

struct Sprite {
    std::string name;
    Sprite() = default;
    Sprite(std::string n) : name(std::move(n)) {}
    Sprite(const char* n) : name(n ? n : "") {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

// A name may end in a colour, "~rrggbb": the same picture drawn in that colour. Where the
// suffix starts, or npos.
inline std::size_t ColourSuffixAt(std::string_view name) {
    const std::size_t at = name.rfind('~');
    if (at == std::string_view::npos || name.size() - at != 7) return std::string_view::npos;
    for (std::size_t i = at + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return std::string_view::npos;
    }
    return at;
}

// The picture an image draws in place of `sprite` when it shows it as an icon: the same
// thing drawn alone, large and centred (assets/<name>_icon.svg), in the same colour.
inline Sprite IconOf(const Sprite& sprite) {
    if (!sprite) return Sprite();
    const std::size_t colour = ColourSuffixAt(sprite.name);
    if (colour == std::string_view::npos) return Sprite(sprite.name + "_icon");
    return Sprite(sprite.name.substr(0, colour) + "_icon" + sprite.name.substr(colour));
}

// A texture on a material, also known by its asset name.
using Texture = Sprite;

}  // namespace engine
