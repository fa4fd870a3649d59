/*
 * Turns a StudioArt value into its picture by position, and lists all the names.
 */
#include "content/studio_tools_art.h"

#include <array>

namespace content {
namespace {
// Kept in StudioArt's order: SlotClearButton, value 8, picks the ninth name. A missing entry would
// leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(StudioArt::Count)> kStudioArt = {
    "studio/photo",        "studio/dice",        "studio/wardrobe",          "studio/undo",
    "studio/redo",         "studio/wardrobe_panel", "studio/outfit_slot",    "studio/slot_button",
    "studio/slot_button_clear", "studio/try_on_tag", "studio/notice",        "studio/close",
};
}  // namespace

engine::Sprite StudioPic(StudioArt art) { return kStudioArt[static_cast<std::size_t>(art)]; }

std::vector<std::string> StudioArtNames() { return {kStudioArt.begin(), kStudioArt.end()}; }

}  // namespace content
