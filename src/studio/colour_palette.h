#pragma once
// The small palette of an item's colours: opened by a tap on the item the model already
// wears, it shows the item's icon in each of its colours (its own first) with a ring on the
// one worn, and a press on one hands that colour on at once.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/widgets/image.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"

class ColourPalette : public engine::Behaviour {
public:
    static constexpr int kMostColours = 6;

    engine::Ref<engine::GameObject> palettePanel;
    // One swatch per colour, each an image that shows its picture's icon, and its ring.
    std::vector<engine::Ref<engine::Image>> swatch;
    std::vector<engine::Ref<engine::GameObject>> swatchRing;
    // The object pressed for each swatch, shown only for the colours there are.
    std::vector<engine::Ref<engine::GameObject>> swatchButton;
    engine::Ref<engine::Text> paletteName;

    using Chosen = std::function<void(const std::string& colour)>;
    // Opens for the item worn as `worn` (its picture in any colour). False, and nothing
    // opens, for an item that comes in one colour.
    bool Open(const engine::Sprite& worn, Chosen chosen);
    // Swatch `index` pressed: its colour goes to the one who opened the palette.
    void Choose(int index);
    void Close();
    bool isOpen() const { return palettePanel && palettePanel->activeSelf(); }

private:
    void MarkWorn();
    std::string picture_;
    std::vector<std::string> colours_;
    std::string worn_;
    Chosen chosen_;
};
