/*
 * Play shows the loading panel and hands the scene name to the shared loading bar; the other
 * buttons pass straight to OutboundLinks.
 */
#include "menus/main_menu.h"

#include "core/loading_bar.h"
#include "core/outbound_links.h"
#include "menus/scene_design_event.h"

void MainMenu::Start() {
    SendSceneDesignEvent();
}

void MainMenu::Play(const std::string& str) {
    loadingPanel->SetActive(true);
    StartRoutine(loadSelection(str));
}

// The name is taken by value because the routine may outlive the caller's string.
engine::Routine MainMenu::loadSelection(std::string str) { co_await LoadingBar::Run(fillBar, charfillbar, std::move(str)); }

void MainMenu::RateUs() { OutboundLinks::Shared().OpenRateUs(); }
void MainMenu::MoreGames() { OutboundLinks::Shared().OpenMoreGames(); }
void MainMenu::PrivicyPolicy() { OutboundLinks::Shared().OpenPrivacyPolicy(); }
