/*
 * Forwards interstitial requests to MyAdsManager unless the save data says adverts were removed.
 */
#include "ads/nvo_ads_manager.h"

#include "ads/my_ads_manager.h"
#include "core/save_data.h"
#include "platform/files/log.h"

void NVO_AdsManager::ShowInterstitial(int /*sequenceID*/, const std::string& /*SceneName*/) {
    // Looked up before the remove-ads flag is read, so a missing manager is logged even for a
    // player without adverts.
    MyAdsManager* manager = MyAdsManager::Instance();
    if (!manager) {
        engine::Log::Warning("MyAdsManager Instance Not Found !");
        return;
    }
    if (!SaveData::Instance().RemoveAds) manager->ShowInterstitialAds();
}

void NVO_AdsManager::ShowInterstitialNow() {
    // The recorded instance is tested first, so without one the save data is not consulted.
    if (MyAdsManager::instance && !SaveData::Instance().RemoveAds) MyAdsManager::instance->ShowInterstitialAds();
}

void NVO_AdsManager::ShowRewardedVideo(int /*sequenceID*/, const std::string& /*SceneName*/) {}

void NVO_AdsManager::ShowBanner(int /*sequenceID*/, const std::string& /*SceneName*/) {}

void NVO_AdsManager::HideBanner() {}

void NVO_AdsManager::RemoveAdvertisements() {}
