// The main menu: title, the play button to the look selection, the store and policy links,
// the cross-promotion row and the loading screen.
#include <memory>

#include "content/backups_content.h"
#include "content/content_builder.h"
#include "content/daily_reward_content.h"
#include "content/game_art.h"
#include "content/menu_scenes.h"
#include "content/reading_content.h"
#include "menus/game_settings.h"
#include "menus/main_menu.h"
#include "motion/scale_ping_pong.h"

namespace content {

namespace {
// The settings: a control at the top opens a panel of three on/off rows and the backups.
void BuildSettings(engine::GameObject& root) {
    auto& settings = root.AddChild("GameSettings").AddComponent<GameSettings>();
    PressButton(root, "ShowSettings", {370.0f, 860.0f}, {280.0f, 110.0f}, Pic(Art::Button),
                [&settings] { settings.ShowSettings(); }, &settings, "Settings");
    engine::GameObject& panel = Screen(root, "settingsPanel", Pic(Art::Dim)).gameObject();
    settings.settingsPanel = &panel;
    Picture(panel, "SettingsWindow", {0.0f, 0.0f}, {900.0f, 1100.0f}, Pic(Art::Dialog));
    Label(panel, "SettingsTitle", {0.0f, 430.0f}, {700.0f, 100.0f}, "Settings", 64).bold = true;
    struct Row {
        const char* caption;
        engine::Ref<engine::GameObject>* on;
        engine::Ref<engine::GameObject>* off;
        void (GameSettings::*adjust)();
        const char* onName;
        const char* offName;
    };
    const Row rows[] = {
        {"Sound", &settings.soundOn, &settings.soundOff, &GameSettings::AdjustSound, "soundOn", "soundOff"},
        {"Music", &settings.musicOn, &settings.musicOff, &GameSettings::AdjustMusic, "musicOn", "musicOff"},
        {"Vibration", &settings.vibrationOn, &settings.vibrationOff, &GameSettings::AdjustVibration, "vibrationOn",
         "vibrationOff"},
    };
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        const float y = 290.0f - 150.0f * static_cast<float>(i);
        Label(panel, std::string(r.caption) + "Caption", {-200.0f, y}, {360.0f, 100.0f}, r.caption, 52);
        const auto adjust = r.adjust;
        *r.on = &CaptionOffEnds(PressButton(panel, r.onName, {200.0f, y}, {240.0f, 110.0f}, Pic(Art::Button),
                                            [&settings, adjust] { (settings.*adjust)(); }, &settings, "On"))
                     .gameObject();
        *r.off = &CaptionOffEnds(PressButton(panel, r.offName, {200.0f, y}, {240.0f, 110.0f}, Pic(Art::CloseButton),
                                             [&settings, adjust] { (settings.*adjust)(); }, &settings, "Off"))
                      .gameObject();
    }
    // The backups list comes last, over the panel's own controls. Its opener and the
    // language's each take a row of their own, wide enough for the longer caption on one line.
    auto backupsPanel = std::make_shared<engine::Ref<engine::GameObject>>();
    CaptionOffEnds(PressButton(panel, "ShowBackups", {0.0f, -170.0f}, kSettingsRowButton, Pic(Art::Button),
                               [backupsPanel] {
                                   if (*backupsPanel) (*backupsPanel)->SetActive(true);
                               },
                               &settings, "Backups"));
    CaptionOffEnds(PressButton(panel, "HideSettings", {0.0f, -450.0f}, {320.0f, 110.0f}, Pic(Art::CloseButton),
                               [&settings] { settings.HideSettings(); }, &settings, "Close"));
    // Under the backups list, which covers its opener when open.
    BuildReadingPanel(panel, panel, {0.0f, -310.0f}, kSettingsRowButton,
                      {Pic(Art::Dim), Pic(Art::Dialog), Pic(Art::Button), Pic(Art::CloseButton)});
    BackupsPanel& backups = BuildBackupsPanel(panel, {Pic(Art::Dim), Pic(Art::Dialog), Pic(Art::Button), Pic(Art::CloseButton),
                                                      Pic(Art::WarningButton)});
    *backupsPanel = &backups.gameObject();
    // A restored record brings its own settings.
    backups.onRestored.AddListener([&settings] { settings.Changed(); }, &settings);
    panel.SetActive(false);
}
}  // namespace

void BuildMainMenu(engine::Scene& scene) {
    PlaceGameServices(scene);
    Music(scene, "music_menu");
    engine::GameObject& root = scene.CreateObject("MainMenu");
    auto& menu = root.AddComponent<MainMenu>();

    Picture(root, "Background", {0.0f, 0.0f}, kCanvasSize, Pic(Art::MenuBackground));
    Picture(root, "Title", {0.0f, 560.0f}, {900.0f, 420.0f}, Pic(Art::MenuTitle));
    auto& play = PressButton(root, std::string("Play(") + kLookSelectionScene + ")", {0.0f, -120.0f}, {560.0f, 220.0f},
                             Pic(Art::MenuPlay), [&menu] { menu.Play(kLookSelectionScene); }, &menu, "PLAY");
    // Large, below the button's thin gloss.
    play.gameObject().GetComponent<engine::Text>()->fontSize = 96;
    play.gameObject().AddComponent<ScalePingPong>();

    engine::GameObject& links = Group(root, "Links", {0.0f, -480.0f});
    // Wide enough for "More games" on one line.
    PressButton(links, "RateUs", {-330.0f, 0.0f}, {300.0f, 130.0f}, Pic(Art::RateUsButton), [&menu] { menu.RateUs(); },
                &menu, "Rate us");
    PressButton(links, "MoreGames", {0.0f, 0.0f}, {300.0f, 130.0f}, Pic(Art::MoreGamesButton),
                [&menu] { menu.MoreGames(); }, &menu, "More games");
    PressButton(links, "PrivicyPolicy", {330.0f, 0.0f}, {300.0f, 130.0f}, Pic(Art::PrivacyButton),
                [&menu] { menu.PrivicyPolicy(); }, &menu, "Privacy");
    for (engine::Text* caption : links.GetComponentsInChildren<engine::Text>()) caption->fontSize = 36;
    CrossPromotionRow(root, {0.0f, -760.0f}, CrossPromotionOf(menu), &menu);
    BuildSettings(root);
    BuildDailyReward(root);

    // Last, so that while a scene loads it covers every button of the menu.
    const LoadingScreenParts loading = LoadingScreen(root, "loadingPanel");
    menu.loadingPanel = loading.panel;
    menu.fillBar = loading.fillBar;
    menu.charfillbar = loading.charfillbar;
}

}  // namespace content
