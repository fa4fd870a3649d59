// The look-scene controller's unlocking: coin purchases, advert unlocks, the free-coins
// reward and the subscription to the ad manager's reward event.
#pragma once
#include "ads/my_ads_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "studio/look_scene.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
inline constexpr int kFreeCoinsReward = 2000;
}

template <class Look>
void LookScene<Look>::OnEnable() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads) return;
    rewardSource = ads;
    rewardListener = ads->onRewardedVideoAdCompletedEvent.AddListener([this] { OnRewardedVideoComplete(); }, this);
}

template <class Look>
void LookScene<Look>::OnDisable() {
    if (rewardSource) rewardSource->onRewardedVideoAdCompletedEvent.RemoveListener(rewardListener);
    rewardSource = nullptr;
}

template <class Look>
void LookScene<Look>::UnlockLockedItem(ItemInfo& item) {
    if (item.videoUnlock) {
        CheckVideoStatus();
        return;
    }
    if (!item.coinsUnlock) return;
    SaveData& progress = SaveData::Instance();
    if (progress.Coins < item.requiredCoins) {
        look_scene_detail::SetShown(self().uIElements.notEnoughPanel, true);
        return;
    }
    item.isLocked = false;
    progress.Coins -= item.requiredCoins;
    // One save carries both the cleared lock and the lowered coins.
    UnlockSingleItem();
    if (purchaseSFX) purchaseSFX->Play();
    SelectItem(selectedIndex);
}

template <class Look>
void LookScene<Look>::CheckVideoStatus() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsRewardedAvailable())
        ads->ShowRewardedVideos();
    else
        self().uIElements.videoNotAvalible->SetActive(true);
}

template <class Look>
void LookScene<Look>::UnlockSingleItem() {
    if (const LookCategory<Look>* category = CurrentCategory()) {
        LockList& locks = LockListOf(*category);
        // The position can belong to a longer strip opened before; it then clears nothing.
        if (selectedIndex >= 0 && static_cast<std::size_t>(selectedIndex) < locks.size())
            locks[static_cast<std::size_t>(selectedIndex)] = false;
    }
    NVO_SaveLoad::SaveProgress();
}

template <class Look>
void LookScene<Look>::GetRewardedCoins() {
    rewardType = RewardType::Coins;
    CheckVideoStatus();
}

template <class Look>
void LookScene<Look>::OnRewardedVideoComplete() {
    switch (rewardType) {
        case RewardType::Coins:
            SaveData::Instance().Coins += look_scene_detail::kFreeCoinsReward;
            ShowCoins();
            NVO_SaveLoad::SaveProgress();
            break;
        case RewardType::SelectionItem:
            if (tempItem) tempItem->isLocked = false;
            UnlockSingleItem();
            SelectItem(selectedIndex);
            break;
        case RewardType::none:
            break;
    }
    GetItemsInfo();
    rewardType = RewardType::none;
    if (purchaseSFX) purchaseSFX->Play();
}
