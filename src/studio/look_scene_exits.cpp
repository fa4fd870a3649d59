// The look-scene controller's ways out: a panel's buttons through an interstitial and the
// loading bar, and the store links (the cross-promotion links are CrossPromotionButtons').
#include <string>
#include <utility>

#include "ads/nvo_ads_manager.h"
#include "core/loading_bar.h"
#include "core/outbound_links.h"
#include "studio/look_scene_core.h"

void LookSceneCore::ShowInterStitial() { NVO_AdsManager::ShowInterstitialNow(); }

void LookSceneCore::Play(std::string str) {
    ShowInterStitial();
    LoadingPanel->SetActive(true);
    StartRoutine(LoadingScene(std::move(str)));
}

engine::Routine LookSceneCore::LoadingScene(std::string str) {
    co_await LoadingBar::Run(fillBar, charfillbar, std::move(str));
}

void LookSceneCore::RateUs() {
    OutboundLinks::Shared().OpenRateUs();
}

void LookSceneCore::MoreGames() {
    OutboundLinks::Shared().OpenMoreGames();
}
