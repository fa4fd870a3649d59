/*
 * Builds the colour palette, the strip filter and the item tooltip as components on objects of
 * their own, then hands them the widgets they drive. The palette and the filter are also stored in
 * the look, whose studio builder reads them back to tie their widgets to the item area, so both
 * must be built before that step. The palette panel, the empty-strip line and the tooltip tag
 * start hidden.
 */
#include "content/look_depth_content.h"

#include <string>

#include "content/content_builder.h"
#include "content/game_art.h"
#include "studio/colour_palette.h"
#include "studio/item_tooltip.h"
#include "studio/strip_filter.h"

namespace content {
namespace {
constexpr float kSwatch = 118.0f;
// Leaves a gap of 14 between swatches 118 wide.
constexpr float kSwatchPitch = 132.0f;
}  // namespace

void BuildColourPalette(engine::GameObject& studio, LookSceneCore& look) {
    auto& palette = studio.AddChild("ColourPalette").AddComponent<ColourPalette>();
    look.colourPalette = &palette;
    // The panel hangs under the studio, not under the palette's object, so hiding it leaves the
    // component active and able to open it again.
    engine::GameObject& panel = Picture(studio, "palettePanel", {-60.0f, -420.0f}, {900.0f, 220.0f}, Pic(Art::Dialog), true).gameObject();
    palette.palettePanel = &panel;
    palette.paletteName = &Label(panel, "paletteName", {-40.0f, 72.0f}, {700.0f, 50.0f}, "", 34);
    for (int i = 0; i < ColourPalette::kMostColours; ++i) {
        const glm::vec2 at{-370.0f + kSwatchPitch * static_cast<float>(i), -22.0f};
        // `i` is captured by value because the loop variable is gone by the time of a press; the
        // palette is captured by reference and must outlive the button.
        auto& swatch = PressButton(panel, "swatch" + std::to_string(i), at, {kSwatch, kSwatch}, Pic(Art::ItemFrame),
                                   [&palette, i] { palette.Choose(i); }, &palette);
        // The button, ring and icon lists grow together, so one index means the same colour in all
        // three.
        palette.swatchButton.emplace_back(&swatch.gameObject());
        // The frame marks the colour worn; the item itself is drawn over it as its icon.
        palette.swatchRing.emplace_back(&Picture(swatch.gameObject(), "swatchRing" + std::to_string(i), {0.0f, 0.0f},
                                                 {kSwatch, kSwatch}, Pic(Art::ItemFrameSelected))
                                             .gameObject());
        // Created with no picture, and after the ring so that it is drawn above it.
        engine::Image& icon = Picture(swatch.gameObject(), "swatchIcon" + std::to_string(i), {0.0f, 0.0f}, {96.0f, 96.0f}, {});
        icon.showsIcon = true;
        palette.swatch.emplace_back(&icon);
    }
    // The caption is the UTF-8 encoding of the multiplication sign, used as a cross.
    PressButton(panel, "ClosePalette", {390.0f, 60.0f}, {90.0f, 70.0f}, Pic(Art::CloseButton), [&palette] { palette.Close(); },
                &palette, "\xC3\x97");
    panel.SetActive(false);
}

void BuildStripFilter(engine::GameObject& studio, LookSceneCore& look) {
    auto& filter = studio.AddChild("StripFilter").AddComponent<StripFilter>();
    look.stripFilter = &filter;
    filter.look = look.gameObject().name;
    filter.tabShown = Pic(Art::ItemFrameSelected);
    filter.tabOther = Pic(Art::ItemFrame);
    // Lets the filter refresh the strips without knowing the look; the captured look must live as
    // long as the filter.
    filter.changed = [&look] { look.ShowStripFiltered(); };
    static const char* const captions[] = {"All", "Owned", "Locked"};
    // kChoices must not exceed the three captions, or the lookup runs past the array. The choices
    // stand at y 120, -20 and -160.
    for (int i = 0; i < StripFilter::kChoices; ++i) {
        // Wide enough for the longest caption in the readable size, at every text size, with
        // the frame's rounded corners clear of it.
        auto& choice = PressButton(studio, "ShowItems(" + std::to_string(i) + ")", {-438.0f, 120.0f - 140.0f * static_cast<float>(i)},
                                   {196.0f, 74.0f}, Pic(Art::ItemFrame), [&filter, i] { filter.ShowItems(i); }, &filter, captions[i]);
        // PressButton puts the caption on the button's own object, beside the image fetched below;
        // the pointer is used unchecked, so the caption must exist.
        engine::Text* caption = choice.gameObject().GetComponent<engine::Text>();
        caption->fontSize = 36;
        // Leaves 14 units clear on each side of the frame, 168 for the text.
        caption->size.x = 196.0f - 28.0f;
        caption->color = {0.35f, 0.1f, 0.3f, 1.0f};
        filter.filterTab.emplace_back(choice.gameObject().GetComponent<engine::Image>());
    }
    // Centred at y -830, where the item strips lie, so the line appears in the place of the
    // missing items.
    filter.filterEmpty = &Label(studio, "filterEmpty", {0.0f, -830.0f}, {900.0f, 80.0f}, "Nothing here yet", 40);
    filter.filterEmpty->gameObject().SetActive(false);
}

void BuildItemTooltip(engine::GameObject& root) {
    // The component sits on the holder and the picture on a child, so hiding the tag does not
    // switch the tooltip itself off.
    engine::GameObject& holder = root.AddChild("ItemTooltip");
    auto& tooltip = holder.AddComponent<ItemTooltip>();
    engine::GameObject& tag = Picture(holder, "tooltip", {0.0f, 0.0f}, {460.0f, 72.0f}, Pic(Art::Dialog)).gameObject();
    tooltip.tooltip = &tag;
    tooltip.tooltipText = &Label(tag, "tooltipText", {0.0f, 0.0f}, {430.0f, 60.0f}, "", 34);
    tag.SetActive(false);
}

}  // namespace content
