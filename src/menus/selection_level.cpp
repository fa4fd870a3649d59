/*
 * Cards are loaded with their lock states from the progress, and a press on one leads through
 * SelectItem: an open card starts the loading bar for its scene, a locked one with a coin price is
 * bought. A card's index is at once its place in `ModeProps`, its LoadLevel value and its place in
 * AllLooks, so these orders have to agree. Rewarded videos run apart from this: CheckVideoStatus
 * notes what was asked for, and the ad manager's event later brings OnRewardedVideoComplete, which
 * pays it.
 */
#include "menus/selection_level.h"

#include <utility>

#include <limits>

#include "ads/my_ads_manager.h"
#include "ads/nvo_ads_manager.h"
#include "core/all_looks.h"
#include "core/coin_balance.h"
#include "core/game_manager.h"
#include "core/loading_bar.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/vibration.h"
#include "menus/scene_design_event.h"

namespace {
void showIfPresent(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Value 2 gives the third look's scene; a value outside the list gives its number as text.
std::string SelectionLevel::SceneNameOf(LoadLevel level) {
    const auto looks = AllLooks();
    const int index = static_cast<int>(level);
    if (index >= 0 && index < static_cast<int>(looks.size())) return std::string(looks[static_cast<std::size_t>(index)]->scene);
    return std::to_string(index);
}

void SelectionLevel::Awake() {
    // The first screen to wake keeps the place; a later one doesn't replace it.
    if (!Instance) Instance = this;
}

// Paired with OnDisable, so that a disabled screen is not paid for a video.
void SelectionLevel::OnEnable() {
    if (MyAdsManager* ads = MyAdsManager::Instance())
        rewardListener_ = ads->onRewardedVideoAdCompletedEvent.AddListener([this] { OnRewardedVideoComplete(); }, this);
}

void SelectionLevel::OnDisable() {
    if (MyAdsManager* ads = MyAdsManager::Instance()) ads->onRewardedVideoAdCompletedEvent.RemoveListener(rewardListener_);
    rewardListener_ = 0;
}

void SelectionLevel::Start() {
    SendSceneDesignEvent();
    CoinBalance::LoadOnce();
    // Copies the stored locks onto the cards, so it has to run before GetItemsInfo draws them.
    SetInitialProps();
    GetItemsInfo();
    // The total follows the balance from here on.
    CoinBalance::Follow(totalCoins, this);
}

void SelectionLevel::SetInitialProps() {
    ModeList& modes = *SaveData::Instance().ModeProps;
    // The first run takes the scene's lock states as the defaults; stored entries, and any
    // beyond the cards, are left as they are.
    for (std::size_t i = modes.size(); i < itemInfo.size(); ++i) modes.push_back(Modesprops{itemInfo[i]->isLocked});
    // The list is now at least as long as the cards: with 2 stored entries and 5 cards, the last
    // three were added from the scene. From here the stored state overrides the scene's.
    for (std::size_t i = 0; i < itemInfo.size(); ++i) itemInfo[i]->isLocked = modes[i].isLocked;
    for (std::size_t i = 0; i < itemInfo.size(); ++i) {
        ItemInfo& card = *itemInfo[i];
        if (!card.itemBtn) continue;
        // Copied for the listener, which runs long after the loop variable is gone.
        const int index = static_cast<int>(i);
        card.itemBtn->onClick.AddListener([this, index] { SelectItem(index); }, this);
    }
    NVO_SaveLoad::SaveProgress();
}

void SelectionLevel::GetItemsInfo() {
    for (const auto& ref : itemInfo) {
        ItemInfo& card = *ref;
        if (card.isLocked) {
            showIfPresent(card.LockIcon, true);
            // A locked card without a coin price shows only its lock; its price tag is left as it
            // is.
            if (card.coinsUnlock && card.coinSlot) {
                card.coinSlot->SetActive(true);
                if (card.unlockCoins) card.unlockCoins->text = std::to_string(card.requiredCoins);
            }
        } else {
            showIfPresent(card.LockIcon, false);
            showIfPresent(card.coinSlot, false);
        }
    }
}

void SelectionLevel::SelectItem(int selectedIndex) {
    // Replaces an earlier coin request, so a reward nobody asked for pays no coins after a card
    // press.
    rewardType = RewardType::SelectionItem;
    ItemInfo& card = *itemInfo[static_cast<std::size_t>(selectedIndex)];
    if (!card.isLocked) {
        ShowInterStitial();
        loadingPanel->SetActive(true);
        // Set before the bar starts: the look scene reads it for its coin factor.
        GameManager::Instance().selectedLevel = selectedIndex;
        loadLevel = static_cast<LoadLevel>(selectedIndex);
        StartRoutine(Loading(SceneNameOf(loadLevel)));
    } else if (card.coinsUnlock) {
        BuyCard(card, selectedIndex);
    }
    // Draws the cards again after a purchase; this is what hides the bought card's price tag, as
    // BuyCard hides only the lock.
    GetItemsInfo();
}

void SelectionLevel::BuyCard(ItemInfo& card, int selectedIndex) {
    // When Spend refuses, the card stays locked and only the panel is shown.
    if (!CoinBalance::Spend(card.requiredCoins)) {
        notEnoughPanel->SetActive(true);
        return;
    }
    SaveData& save = SaveData::Instance();
    // The lock is cleared in two places: the card decides what a press does now, the stored entry
    // below what the next start shows. Both have to change before the save.
    card.isLocked = false;
    showIfPresent(card.LockIcon, false);
    (*save.ModeProps)[static_cast<std::size_t>(selectedIndex)].isLocked = false;
    NVO_SaveLoad::SaveProgress();
    if (purchaseSFX) purchaseSFX->Play();
    Vibrate(Buzz::Purchase);
}

void SelectionLevel::GetRewardedCoins() {
    rewardType = RewardType::Coins;
    CheckVideoStatus();
}

void SelectionLevel::CheckVideoStatus() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsRewardedAvailable()) {
        // Noted apart from `rewardType`, which a card press may change before the video ends: a
        // coin video followed by such a press still pays coins.
        askedReward_ = rewardType;
        ads->ShowRewardedVideos();
    } else {
        videoNotAvalible->SetActive(true);
    }
}

void SelectionLevel::OnRewardedVideoComplete() {
    // A reward this screen did not ask for pays what the screen shows now.
    const RewardType asked = std::exchange(askedReward_, RewardType::none);
    if ((asked != RewardType::none ? asked : rewardType) == RewardType::Coins) {
        CoinBalance::Earn(kRewardedCoins);
        Vibrate(Buzz::CoinReward);
            NVO_SaveLoad::SaveProgress();
    }
    // With both values cleared, a second completion event without a new request pays nothing.
    rewardType = RewardType::none;
    if (purchaseSFX) purchaseSFX->Play();
}

void SelectionLevel::ShowInterStitial() { NVO_AdsManager::ShowInterstitialNow(); }

void SelectionLevel::Home() {
    // A visible loading panel means a scene is already on its way, so a second bar is not started.
    if (loadingPanel && loadingPanel->activeSelf()) return;
    loadingPanel->SetActive(true);
    StartRoutine(Loading(homeScene));
}

// Takes its own copy of the name, since the routine goes on after the caller has returned.
engine::Routine SelectionLevel::Loading(std::string sceneName) {
    co_await LoadingBar::Run(fillBar, charfillbar, std::move(sceneName));
}
