// The main menu: title, the play button to the look selection, the store and policy links,
// the cross-promotion row and the loading screen.
#include "content/content_builder.h"
#include "content/game_art.h"
#include "content/menu_scenes.h"
#include "menus/main_menu.h"
#include "motion/scale_ping_pong.h"

namespace content {

void BuildMainMenu(engine::Scene& scene) {
    PlaceGameServices(scene);
    Music(scene, "music_menu");
    engine::GameObject& root = scene.CreateObject("MainMenu");
    auto& menu = root.AddComponent<MainMenu>();

    Picture(root, "Background", {0.0f, 0.0f}, kCanvasSize, Pic(Art::MenuBackground));
    Picture(root, "Title", {0.0f, 560.0f}, {900.0f, 420.0f}, Pic(Art::MenuTitle));
    auto& play = PressButton(root, std::string("Play(") + kLookSelectionScene + ")", {0.0f, -120.0f}, {560.0f, 220.0f},
                             Pic(Art::MenuPlay), [&menu] { menu.Play(kLookSelectionScene); }, &menu, "PLAY");
    play.gameObject().AddComponent<ScalePingPong>();

    engine::GameObject& links = Group(root, "Links", {0.0f, -480.0f});
    PressButton(links, "RateUs", {-300.0f, 0.0f}, {240.0f, 140.0f}, Pic(Art::RateUsButton), [&menu] { menu.RateUs(); },
                &menu, "Rate us");
    PressButton(links, "MoreGames", {0.0f, 0.0f}, {240.0f, 140.0f}, Pic(Art::MoreGamesButton),
                [&menu] { menu.MoreGames(); }, &menu, "More games");
    PressButton(links, "PrivicyPolicy", {300.0f, 0.0f}, {240.0f, 140.0f}, Pic(Art::PrivacyButton),
                [&menu] { menu.PrivicyPolicy(); }, &menu, "Privacy");
    CrossPromotionRow(root, {0.0f, -760.0f}, CrossPromotionOf(menu), &menu);

    // Last, so that while a scene loads it covers every button of the menu.
    const LoadingScreenParts loading = LoadingScreen(root, "loadingPanel");
    menu.loadingPanel = loading.panel;
    menu.fillBar = loading.fillBar;
    menu.charfillbar = loading.charfillbar;
}

}  // namespace content
