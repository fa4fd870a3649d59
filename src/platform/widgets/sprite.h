#pragma once
// A picture, known by its asset name (assets/<name>.svg in the app). Empty means absent.
#include <string>

namespace engine {

struct Sprite {
    std::string name;
    Sprite() = default;
    Sprite(std::string n) : name(std::move(n)) {}
    Sprite(const char* n) : name(n ? n : "") {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

// The picture an image draws in place of `sprite` when it shows it as an icon: the same
// thing drawn alone, large and centred (assets/<name>_icon.svg).
inline Sprite IconOf(const Sprite& sprite) { return sprite ? Sprite(sprite.name + "_icon") : Sprite(); }

// A texture on a material, also known by its asset name.
using Texture = Sprite;

}  // namespace engine
