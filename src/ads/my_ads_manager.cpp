#include "ads/my_ads_manager.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_services.h"
#include "ads/ad_settings.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

MyAdsManager::MyAdsManager() : NetBSdkKey(AdSettings::NetBSdkKey()), self_(this) {}

MyAdsManager::~MyAdsManager() { ReleaseNetworks(); }

// ---------------------------------------------------------------- single instance

void MyAdsManager::Awake() {
    if (instance && instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    netA_ = AdServices::MakeNetworkA();
    netB_ = AdServices::MakeNetworkB();
}

MyAdsManager* MyAdsManager::Instance() {
    if (instance) return instance.get();
    for (engine::Scene* scene : engine::Engine::Get().loadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (MyAdsManager* found : root->GetComponentsInChildren<MyAdsManager>()) {
                if (found->duplicate_ || found->gameObject().destroyed()) continue;
                instance = found;
                engine::DontDestroyOnLoad(found->gameObject());
                return found;
            }
        }
    }
    return nullptr;
}

void MyAdsManager::OnDestroy() { ReleaseNetworks(); }

// The advert objects go before the clients that made them.
void MyAdsManager::ReleaseNetworks() {
    appOpenAd.reset();
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    rewardedAd.reset();
    netA_.reset();
    netB_.reset();
}

// ---------------------------------------------------------------- start-up

void MyAdsManager::Start() {
    if (duplicate_) return;
    if (adsType == AdsType::TestAds) UseTestUnits();
    StartNetB();
    netA_->SetiOSAppPauseOnBackground(true);
    netA_->Initialize([this](const engine::NetAInitStatus& initstatus) { HandleInitCompleteAction(initstatus); });
}

// Network B gets placeholders, which never fill: in test mode only network A serves.
void MyAdsManager::UseTestUnits() {
    NetABannerId = std::string(engine::NetATestUnits::Banner);
    NetAInterstitialID = std::string(engine::NetATestUnits::Interstitial);
    NetARVId = std::string(engine::NetATestUnits::Rewarded);
    InterstitialAdUnitId = kInterstitialPlaceholder;
    RewardedAdUnitId = kRewardedPlaceholder;
    RewardedInterstitialAdUnitId = kRewardedInterstitialPlaceholder;
    BannerAdUnitId = kBannerPlaceholder;
    MRecAdUnitId = kMRecPlaceholder;
}

// ---------------------------------------------------------------- what the game calls

bool MyAdsManager::IsRewardedAvailable() {
    if (isNetARewardedAvailable) return true;
    return netB_ && netB_->IsRewardedAdReady(RewardedAdUnitId);
}

void MyAdsManager::ShowRewardedVideos() { ShowRewarded(nullptr); }

void MyAdsManager::ShowRewardedVideos(std::function<void()> actionToCall) { ShowRewarded(&actionToCall); }

// Network B's rewards always go to the event, so only network A takes the action.
void MyAdsManager::ShowRewarded(std::function<void()>* actionToStore) {
    if (rewardedAd && isNetARewardedAvailable) {
        // The flag outlives the advert by a second after a close: a show then brings nothing
        // up, and neither the audio nor the reward target may change for it.
        if (ShowWithAudioPaused([this] { return rewardedAd->Show(); }) && actionToStore)
            rewardedAction = std::move(*actionToStore);
        return;
    }
    ShowNetBRewarded();
    RequestRewardedAd();
}

bool MyAdsManager::IsInterstitialAvailable() {
    if (isNetAInterstitialAvailable) return true;
    return netB_ && netB_->IsInterstitialReady(InterstitialAdUnitId);
}

void MyAdsManager::ShowInterstitialAds() {
    if (interstitialAd && isNetAInterstitialAvailable) {
        ShowWithAudioPaused([this] { return interstitialAd->Show(); });
        return;
    }
    ShowNetBInterstitial();
    RequestInterstitialAds();
}

void MyAdsManager::ShowBanner() {
    if (bannerView && isNetABannerLoaded) {
        bannerView->Show();
        return;
    }
    ShowNetBBanner();
}

void MyAdsManager::HideBanner() {
    if (bannerView && isNetABannerLoaded) {
        bannerView->Hide();
        return;
    }
    HideNetBBanner();
}

void MyAdsManager::OnApplicationPause(bool /*paused*/) {}

// ---------------------------------------------------------------- rewards and audio

void MyAdsManager::GiveReward() {
    // Taken out before the call, so that an action which asks for the next advert keeps
    // the action it stores, and a failing one is not called again with the next reward.
    auto action = std::move(rewardedAction);
    rewardedAction = nullptr;
    if (action) {
        action();
        return;
    }
    if (onRewardedVideoAdCompletedEvent.listenerCount() == 0) return;
    // One failing subscriber must not cost the others their reward.
    onRewardedVideoAdCompletedEvent.ForEachListener(
        [this](const std::function<void()>& handler) { engine::Engine::Guard(this, "reward handler", handler); });
}

void MyAdsManager::PauseAudio() {
    engine::AudioListener::pause = true;
    engine::AudioListener::volume = 0.0f;
}

void MyAdsManager::RestoreAudio() {
    engine::AudioListener::pause = false;
    engine::AudioListener::volume = 1.0f;
}

bool MyAdsManager::ShowWithAudioPaused(const std::function<bool()>& show) {
    const bool wasPaused = engine::AudioListener::pause;
    const float volume = engine::AudioListener::volume;
    PauseAudio();
    if (show()) return true;
    engine::AudioListener::pause = wasPaused;
    engine::AudioListener::volume = volume;
    return false;
}

// ---------------------------------------------------------------- load retries

// 2, 4, 8, 16, 32, then 64 seconds for every later failure in a row.
void MyAdsManager::ScheduleRetry(int& retryAttempt, std::function<void()> load) {
    ++retryAttempt;
    const auto delay = static_cast<float>(std::pow(2.0, std::min(6, retryAttempt)));
    Invoke(std::move(load), delay);
}

void MyAdsManager::ScheduleRetry(int& retryAttempt, void (MyAdsManager::*load)()) {
    ScheduleRetry(retryAttempt, [this, load] { (this->*load)(); });
}
