/*
 * Turns the framework's picture identifiers into asset names under "framework/". Single pictures
 * are looked up in a table by their enum value, while avatars, players, skins and level
 * backgrounds get a family name and a number. FrameworkArtNames builds its list through the same
 * functions, so it gives exactly the names the scenes ask for.
 */
#include "content/framework_art.h"

#include <array>

namespace content {

namespace {
// Position is the only link to FwArt, so a new picture goes into both lists at the same place. One
// name too many does not compile, but one too few leaves a null pointer at the end, from which no
// string may be built.
constexpr std::array<const char*, static_cast<std::size_t>(FwArt::Count)> kNames = {
    "consent_background", "splash_background", "menu_background", "selection_background", "dim",
    "window",             "button",            "small_button",    "close_button",         "coin_frame",
    "coin_icon",          "bar_back",          "bar_fill",        "logo",                 "character_fill",
    "title",              "profile_frame",     "icon_store",      "icon_settings",        "icon_help",
    "icon_remove_ads",    "icon_rate",         "icon_more",       "icon_exit",            "toggle_on",
    "toggle_off",         "hand_left",         "hand_right",      "name_field",           "arrow_left",
    "arrow_right",        "icon_back",         "stat_back",       "stat_health",          "stat_damage",
    "stat_range",         "price_tag",         "level_open",      "level_locked",         "lock",
    "tab_events",         "tab_levels",        "target",          "icon_pause",           "timer_frame",
    "hud_frame",          "offer_coins",       "offer_revive",    "offer_skip",           "warning_button",
};

std::string Named(const std::string& name) { return "framework/" + name; }
// Joins without a range check: "avatar" and 2 give "framework/avatar_2", whether or not such a
// picture is counted in kFwAvatars.
std::string Numbered(const char* family, int index) { return Named(std::string(family) + "_" + std::to_string(index)); }
}  // namespace

// FwArt::Count is no picture; at() throws std::out_of_range for it.
engine::Sprite FwPic(FwArt art) { return Named(kNames.at(static_cast<std::size_t>(art))); }
engine::Sprite AvatarPic(int index) { return Numbered("avatar", index); }
engine::Sprite PlayerPic(int index) { return Numbered("player", index); }
engine::Texture PlayerSkin(int index) { return Numbered("player_skin", index); }
engine::Sprite LevelBackground(int index) { return Numbered("level_background", index); }

std::vector<std::string> FrameworkArtNames() {
    std::vector<std::string> names;
    for (const char* name : kNames) names.push_back(Named(name));
    for (int i = 0; i < kFwAvatars; ++i) names.push_back(AvatarPic(i).name);
    for (int i = 0; i < kFwPlayers; ++i) names.push_back(PlayerPic(i).name);
    for (int i = 0; i < kFwPlayers; ++i) names.push_back(PlayerSkin(i).name);
    for (int i = 0; i < kFwLevels; ++i) names.push_back(LevelBackground(i).name);
    return names;
}

}  // namespace content
