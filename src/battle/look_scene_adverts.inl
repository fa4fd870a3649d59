// The look-scene controller's paced and unpaced interstitials, the way out of the scene and
// the store links.
#pragma once
#include <string>
#include <utility>

#include "ads/my_ads_manager.h"
#include "ads/nvo_ads_manager.h"
#include "core/loading_bar.h"
#include "core/outbound_links.h"
#include "platform/log.h"
#include "studio/look_scene.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
// At most one paced interstitial in this many seconds of play, the first after as many.
inline constexpr float kAdPacingSeconds = 45.0f;
inline constexpr double kAdNoticeSeconds = 2.0;
}  // namespace look_scene_detail

template <class Look>
engine::Routine LookScene<Look>::AdDelay(float delay) {
    co_await engine::Wait(delay);
    canShowInterstitial = !canShowInterstitial;
}

template <class Look>
void LookScene<Look>::CheckInterstitialAD() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads) return;
    engine::Log::Info("ffff");
    if (!ads->IsInterstitialAvailable() || !canShowInterstitial) return;
    canShowInterstitial = false;
    StartRoutine(AdDelay(look_scene_detail::kAdPacingSeconds));
    StartRoutine(ShowInterstitialAD());
}

template <class Look>
engine::Routine LookScene<Look>::ShowInterstitialAD() {
    const auto& notice = self().uIElements.AdPenl;
    if (notice) {
        notice->SetActive(true);
        co_await engine::Wait(look_scene_detail::kAdNoticeSeconds);
        look_scene_detail::SetShown(notice, false);
    }
    NVO_AdsManager::ShowInterstitial(0, std::string());
}

template <class Look>
void LookScene<Look>::ShowInterStitial() {
    // The recorded manager only: a request on the way out must not go looking for one.
    if (MyAdsManager::instance) MyAdsManager::instance->ShowInterstitialAds();
}

template <class Look>
void LookScene<Look>::Play(std::string str) {
    ShowInterStitial();
    LoadingPanel->SetActive(true);
    StartRoutine(LoadingScene(std::move(str)));
}

template <class Look>
engine::Routine LookScene<Look>::LoadingScene(std::string str) {
    co_await LoadingBar::Run(fillBar, charfillbar, std::move(str));
}

template <class Look>
void LookScene<Look>::RateUs() {
    OutboundLinks::Shared().OpenRateUs();
}

template <class Look>
void LookScene<Look>::MoreGames() {
    OutboundLinks::Shared().OpenMoreGames();
}

template <class Look>
void LookScene<Look>::CP1() {
    OutboundLinks::Shared().OpenCrossPromotion(1);
}
template <class Look>
void LookScene<Look>::CP2() {
    OutboundLinks::Shared().OpenCrossPromotion(2);
}
template <class Look>
void LookScene<Look>::CP3() {
    OutboundLinks::Shared().OpenCrossPromotion(3);
}
template <class Look>
void LookScene<Look>::CP4() {
    OutboundLinks::Shared().OpenCrossPromotion(4);
}
template <class Look>
void LookScene<Look>::CP5() {
    OutboundLinks::Shared().OpenCrossPromotion(5);
}
template <class Look>
void LookScene<Look>::CP6() {
    OutboundLinks::Shared().OpenCrossPromotion(6);
}
template <class Look>
void LookScene<Look>::CP7() {
    OutboundLinks::Shared().OpenCrossPromotion(7);
}
