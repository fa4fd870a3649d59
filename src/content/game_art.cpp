/*
 * Turns enum values, look names and item numbers into asset names wrapped as sprites; no picture
 * is loaded here. Shared pictures come from a table indexed by Art, and numbered series go through
 * one helper that fixes their suffix. SharedArtNames gathers the table, the promotion and opponent
 * series and the looks' card pictures; it does not remove repeats, which GameSpriteNames does
 * afterwards.
 */
#include "content/game_art.h"

#include <array>
#include <cstdio>

#include "core/all_looks.h"

namespace content {
namespace {
// Matched to Art by position alone, so a new picture goes in at the same place in both. A surplus
// entry fails to compile, but a missing one leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(Art::Count)> kSharedArt = {
    "ui/dim",
    "ui/dialog",
    "ui/button",
    "ui/button_close",
    "ui/button_warning",
    "ui/coin_bar",
    "ui/coin_icon",
    "ui/free_coins",
    "ui/badge_lock",
    "ui/badge_video",
    "ui/badge_price",
    "ui/item_frame",
    "ui/item_frame_selected",
    "ui/strip_backdrop",
    "ui/tab_strip",
    "ui/tab_dress_up",
    "ui/tab_make_up",
    "ui/take_off",
    "ui/ready_panel",
    "ui/button_battle",
    "ui/button_finish",
    "ui/button_start",
    "ui/player_avatar",
    "ui/opponent_unknown",
    "ui/versus_badge",
    "ui/round_banner",
    "ui/vote_bubble",
    "ui/judge_banner",
    "ui/level_complete",
    "ui/button_home",
    "ui/button_next",
    "ui/button_rate_us",
    "ui/button_more_games",
    "ui/button_privacy",
    "ui/advert_notice",
    "ui/daily_gift",
    "ui/daily_tick",
    "ui/alert_dot",
    "fx/confetti",
    "fx/sparkle",
    "loading/background",
    "loading/bar_frame",
    "loading/bar_fill",
    "loading/character_fill",
    "menu/background",
    "menu/title",
    "menu/play",
    "selection/background",
    "selection/title",
    "selection/card_frame",
};

std::string numbered(const std::string& base, int number) {
    // Room for the underscore, the longest int with its sign and the terminator, 13 characters in
    // all.
    char digits[16];
    std::snprintf(digits, sizeof digits, "_%02d", number);
    return base + digits;
}
}  // namespace

// There is no range check: Art::Count is a size, not a picture, and would read past the table.
engine::Sprite Pic(Art art) { return kSharedArt[static_cast<std::size_t>(art)]; }

std::vector<std::string> SharedArtNames() {
    std::vector<std::string> names(kSharedArt.begin(), kSharedArt.end());
    for (int slot = 1; slot <= 7; ++slot) names.push_back(CrossPromotionPic(slot).name);
    for (const auto& picture : OpponentPictures()) names.push_back(picture.name);
    // Each look's card picture.
    for (const LookDefinition* look : AllLooks()) names.emplace_back(look->card.picture);
    return names;
}

engine::Sprite CrossPromotionPic(int slot) { return numbered("promo/game", slot); }

std::vector<engine::Sprite> OpponentPictures() {
    std::vector<engine::Sprite> pictures;
    for (int i = 1; i <= kOpponentPictures; ++i) pictures.emplace_back(numbered("opponents/opponent", i));
    return pictures;
}

engine::Sprite LookPic(const std::string& look, const std::string& part) { return look + "/" + part; }

engine::Sprite ItemPic(const std::string& look, const std::string& stem, int index) {
    // Callers count from 0 and assets from 1, so index 2 of "dress" in "lehnga" gives
    // "lehnga/dress_03".
    return numbered(look + "/" + stem, index + 1);
}

// The slash and underscore tie the match to a whole stem as ItemPic writes it:
// "casual/background_01" gives false, "casual/dress_01" true.
bool IconShown(const engine::Sprite& item) { return item.name.find("/background_") == std::string::npos; }

engine::Sprite TabPic(const std::string& stem, bool selected) {
    return "tabs/" + stem + (selected ? "_selected" : "");
}

}  // namespace content
