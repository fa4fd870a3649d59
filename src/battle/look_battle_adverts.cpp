// The battle's paced and unpaced interstitials: at most one paced interstitial in 45 seconds
// of play, announced for two seconds by the scene's notice.
#include <string>

#include "ads/my_ads_manager.h"
#include "ads/nvo_ads_manager.h"
#include "battle/look_battle.h"
#include "platform/files/log.h"

namespace {
// At most one paced interstitial in this many seconds of play, the first after as many.
constexpr float kAdPacingSeconds = 45.0f;
constexpr double kAdNoticeSeconds = 2.0;
}  // namespace

void LookBattle::Begin() {
    runner().StartRoutine(AdDelay(kAdPacingSeconds));
    runner().StartRoutine(FindOponent());
}

engine::Routine LookBattle::AdDelay(float delay) {
    co_await engine::Wait(delay);
    canShowInterstitial = !canShowInterstitial;
}

void LookBattle::CheckInterstitialAD() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads) return;
    engine::Log::Info("ffff");
    if (!ads->IsInterstitialAvailable() || !canShowInterstitial) return;
    canShowInterstitial = false;
    runner().StartRoutine(AdDelay(kAdPacingSeconds));
    runner().StartRoutine(ShowInterstitialAD());
}

engine::Routine LookBattle::ShowInterstitialAD() {
    const auto& notice = ui().AdPenl;
    if (notice) {
        notice->SetActive(true);
        co_await engine::Wait(kAdNoticeSeconds);
        if (notice) notice->SetActive(false);
    }
    NVO_AdsManager::ShowInterstitial(0, std::string());
}

void LookBattle::ShowInterStitial() { NVO_AdsManager::ShowInterstitialNow(); }
