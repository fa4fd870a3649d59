// The look-scene controller's paced and unpaced interstitials, the way out of the scene and
// the store links (the cross-promotion links are CrossPromotionButtons').
#include <string>
#include <utility>

#include "ads/my_ads_manager.h"
#include "ads/nvo_ads_manager.h"
#include "core/loading_bar.h"
#include "core/outbound_links.h"
#include "platform/files/log.h"
#include "studio/look_scene_core.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
// At most one paced interstitial in this many seconds of play, the first after as many.
inline constexpr float kAdPacingSeconds = 45.0f;
inline constexpr double kAdNoticeSeconds = 2.0;
}  // namespace look_scene_detail

engine::Routine LookSceneCore::AdDelay(float delay) {
    co_await engine::Wait(delay);
    canShowInterstitial = !canShowInterstitial;
}

void LookSceneCore::CheckInterstitialAD() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads) return;
    engine::Log::Info("ffff");
    if (!ads->IsInterstitialAvailable() || !canShowInterstitial) return;
    canShowInterstitial = false;
    StartRoutine(AdDelay(look_scene_detail::kAdPacingSeconds));
    StartRoutine(ShowInterstitialAD());
}

engine::Routine LookSceneCore::ShowInterstitialAD() {
    const auto& notice = ui().AdPenl;
    if (notice) {
        notice->SetActive(true);
        co_await engine::Wait(look_scene_detail::kAdNoticeSeconds);
        look_scene_detail::SetShown(notice, false);
    }
    NVO_AdsManager::ShowInterstitial(0, std::string());
}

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
