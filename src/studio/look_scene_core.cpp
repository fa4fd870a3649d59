// The look-scene controller's lifecycle, item catalogue, tabs and dressing, and unlocking:
// coin purchases, advert unlocks, the free-coins reward and the subscription to the ad
// manager's reward event.
#include "studio/look_scene_core.h"

#include <algorithm>
#include <string>

#include "ads/ga_manager.h"
#include "ads/my_ads_manager.h"
#include "core/coin_sum.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/vibration.h"
#include "platform/engine/engine.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
inline constexpr int kFreeCoinsReward = 2000;
}

// ---- Lifecycle -------------------------------------------------------------------------

const LookBindings& LookSceneCore::bindings() const {
    if (!bindings_) bindings_ = const_cast<LookSceneCore*>(this)->Bind();
    return *bindings_;
}

void LookSceneCore::OnEnable() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads) return;
    rewardSource = ads;
    rewardListener = ads->onRewardedVideoAdCompletedEvent.AddListener([this] { OnRewardedVideoComplete(); }, this);
}

void LookSceneCore::OnDisable() {
    if (rewardSource) rewardSource->onRewardedVideoAdCompletedEvent.RemoveListener(rewardListener);
    rewardSource = nullptr;
}

void LookSceneCore::Start() {
    if (GAManager::Instance) {
        const engine::Scene& scene = engine::SceneManager::GetActiveScene();
        GAManager::Instance->LogDesignEvent("Scene:" + scene.name() + std::to_string(scene.buildIndex()));
    }
    // Whichever scene starts first in a run reads the save; later ones trust the record.
    GameManager& run = GameManager::Instance();
    if (!run.Initialized) {
        run.Initialized = true;
        NVO_SaveLoad::LoadProgress();
    }
    Select(0);
    // The dress strip is the first category's.
    if (bindings().showsDressScrollerAtStart) (*bindings().categories.front().scroller)->SetActive(true);
    ShowCoins();
    opponentRecord().comparePanel->SetActive(true);
    SetInitialValues();
    ShowCurrentStripAlone();
    GetItemsInfo();
    StartRoutine(AdDelay(45.0f));
    StartRoutine(FindOponent());
    SetStartRanks();
    ShowChecklist();
}

// ---- Catalogue -------------------------------------------------------------------------

glm::vec3 LookSceneCore::ViewPoint(ViewPosition view) {
    return view == ViewPosition::CloseUp ? glm::vec3(-50.0f, -550.0f, -1000.0f) : glm::vec3(-230.0f, -150.0f, 200.0f);
}

void LookSceneCore::SetInitialValues() {
    for (const CategoryBinding& category : bindings().categories) {
        ItemButtons& items = *category.items;
        if (const auto& scroller = *category.scroller) {
            const engine::GameObject& strip = *scroller;
            for (ItemInfo* item : strip.GetComponentsInChildren<ItemInfo>()) items.emplace_back(item);
        }
        SetupItemData(category.locks(), items);
        SetItemIcon(items, *category.sprites);
    }
    NVO_SaveLoad::SaveProgress();
}

void LookSceneCore::SetupItemData(LockList& unlockItems, ItemButtons& itemsInfo) {
    const std::size_t count = itemsInfo.size();
    if (count == 0) return;
    // Only a new tail of buttons takes its editor default; saved entries always win.
    for (std::size_t i = unlockItems.size(); i < count; ++i) unlockItems.push_back(itemsInfo[i]->isLocked);
    for (std::size_t i = 0; i < count; ++i) {
        ItemInfo& item = *itemsInfo[i];
        item.isLocked = unlockItems[i];
        if (!item.itemBtn) continue;
        const int position = static_cast<int>(i);
        item.itemBtn->onClick.AddListener(
            [this, position] {
                selectedIndex = position;
                SelectItem(position);
            },
            this);
    }
}

void LookSceneCore::SetItemIcon(const ItemButtons& refList, const std::vector<engine::Sprite>& btnIcons) {
    const std::size_t count = std::min(refList.size(), btnIcons.size());
    for (std::size_t i = 0; i < count; ++i)
        if (btnIcons[i] && refList[i] && refList[i]->itemIcon) refList[i]->itemIcon->sprite = btnIcons[i];
}

void LookSceneCore::GetItemsInfo() {
    if (const CategoryBinding* category = CurrentCategory()) SetItemsInfo(*category->items);
}

void LookSceneCore::ShowCurrentStripAlone() {
    // The catalogue reads every strip while it is shown; once it is built, the strips of the
    // other categories would only lie over the current one.
    const CategoryBinding* current = CurrentCategory();
    for (const CategoryBinding& category : bindings().categories)
        if (&category != current && *category.scroller) (*category.scroller)->SetActive(false);
}

int LookSceneCore::WornPosition(const ItemButtons& itemInfo) const {
    const auto& categories = bindings().categories;
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [&](const CategoryBinding& c) { return c.items == &itemInfo; });
    if (category == categories.end() || !*category->layer) return -1;
    const engine::Image& layer = **category->layer;
    if (!layer.gameObject().activeSelf() || !layer.sprite) return -1;
    const std::vector<engine::Sprite>& pictures = *category->sprites;
    const auto worn = std::find(pictures.begin(), pictures.end(), layer.sprite);
    return worn == pictures.end() ? -1 : static_cast<int>(worn - pictures.begin());
}

void LookSceneCore::SetItemsInfo(const ItemButtons& itemInfo) {
    using look_scene_detail::SetShown;
    // The highlight marks what the model wears in the category, or nothing: not the last
    // position clicked in any strip, which may be a locked item or another category's.
    const int worn = WornPosition(itemInfo);
    for (std::size_t i = 0; i < itemInfo.size(); ++i) {
        if (!itemInfo[i]) continue;
        ItemInfo& item = *itemInfo[i];
        if (item.btnBG)
            item.btnBG->sprite = static_cast<int>(i) == worn ? selectionSelectedSprite : selectionDefaultSprite;
        if (!item.isLocked) {
            SetShown(item.videoBtn, false);
            SetShown(item.coinSlot, false);
        } else if (item.videoUnlock) {
            SetShown(item.videoBtn, true);
            SetShown(item.coinSlot, false);
        } else if (item.coinsUnlock) {
            SetShown(item.videoBtn, false);
            SetShown(item.coinSlot, true);
            if (item.coinSlot && item.unlockCoins) item.unlockCoins->text = std::to_string(item.requiredCoins);
        }
        // A locked item that no way unlocks keeps the badges the scene gave it.
    }
}

int LookSceneCore::GetRank(int selectedCard, int totalItems) {
    const int step = std::max(totalItems / 10, 1);
    return std::min(selectedCard / step + 1, 10);
}

const CategoryBinding* LookSceneCore::CurrentCategory() const {
    const auto& categories = bindings().categories;
    const int value = SelectedValue();
    if (value < 0 || value >= static_cast<int>(categories.size())) return nullptr;
    return &categories[static_cast<std::size_t>(value)];
}

void LookSceneCore::ShowCoins() {
    TotalCoins->text = std::to_string(SaveData::Instance().Coins);
}

void LookSceneCore::SetStartRanks() {
    for (std::int32_t* rank : bindings().rankFields) *rank = -1;
    // Every model starts in what she wears from the start (her own dress, hair and lipstick).
    for (const CategoryBinding& category : bindings().categories)
        if (category.wornAtStart && category.rank) *category.rank = 1;
}

// ---- Tabs and dressing -------------------------------------------------------------------

void LookSceneCore::DisableScrollers() {
    for (std::size_t i = 0; i < CatagoryImage.size(); ++i)
        CatagoryImage[i]->sprite = look_scene_detail::Entry(CatagoryDefaultSprites, i, "CatagoryDefaultSprites");
    for (const CategoryBinding& category : bindings().categories) (*category.scroller)->SetActive(false);
}

void LookSceneCore::SelectedCatagory(int index) {
    DisableScrollers();
    if (CategorySFX) CategorySFX->Play();
    const auto tab = static_cast<std::size_t>(index);
    // A tab index beyond the tab arrays highlights nothing.
    if (index >= 0 && tab < CatagoryImage.size() && tab < CatagorySelectedSprites.size())
        CatagoryImage[tab]->sprite = CatagorySelectedSprites[tab];
    const auto& categories = bindings().categories;
    if (index >= 0 && tab < categories.size()) {
        Select(index);
        (*categories[tab].scroller)->SetActive(true);
        CharactorMover->Move(ViewPoint(categories[tab].view), 0.5f, true, false);
    }
    GetItemsInfo();
}

void LookSceneCore::MakeUp(int index) {
    DisableScrollers();
    if (index == 0 || index == 1) {
        const bool makeUpTab = index == 0;
        const LookBindings& look = bindings();
        const int category = makeUpTab ? look.makeUpCategory : 0;
        LookUiElements& u = ui();
        CharactorMover->Move(ViewPoint(ViewPosition::FullFigure), 0.5f, true, false);
        Select(category);
        (*look.categories[static_cast<std::size_t>(category)].scroller)->SetActive(true);
        u.MakeUpScrolleers->SetActive(makeUpTab);
        u.DressUpScroller->SetActive(!makeUpTab);
    }
    GetItemsInfo();
}

void LookSceneCore::SelectItem(int /*index*/) {
    // The position comes from selectedIndex, which the click action has just set.
    if (itemSelectSFX) itemSelectSFX->Play();
    if (const CategoryBinding* category = CurrentCategory())
        CheckSelectedItem(*category->items, *category->sprites, *category->layer);
    GetItemsInfo();
    ShowCoins();
}

void LookSceneCore::CheckSelectedItem(ItemButtons& itemInfoList, const std::vector<engine::Sprite>& itemSprites,
                                      const engine::Ref<engine::Image>& itemImage) {
    rewardType = RewardType::SelectionItem;
    const int position = selectedIndex;
    if (position < 0 || position >= static_cast<int>(itemInfoList.size())) return;
    const auto p = static_cast<std::size_t>(position);
    tempItem = itemInfoList[p];
    ItemInfo& item = *itemInfoList[p];
    if (item.isLocked) {
        UnlockLockedItem(item);
        return;
    }
    const CategoryBinding* category = CurrentCategory();
    if (category && p < itemSprites.size() && itemSprites[p] && itemImage) PutOn(*category, position, itemImage, itemSprites[p]);
    CheckInterstitialAD();
}

void LookSceneCore::PutOn(const CategoryBinding& category, int position, const engine::Ref<engine::Image>& itemImage,
                          const engine::Sprite& sprite) {
    if (category.rank) *category.rank = GetRank(position, static_cast<int>(category.rankedAgainst->size()));
    if (category.readiness) *category.readiness = true;
    for (const auto* layer : category.hidesOnPutOn) (*layer)->gameObject().SetActive(false);
    for (const auto* layer : category.showsOnPutOn) (*layer)->gameObject().SetActive(true);
    const LookUiElements& u = ui();
    if (IsDressTrue && IsHairTrue && IsBangleTrue && IsNecklacetrue && u.sheIsReady) u.sheIsReady->SetActive(true);
    ShowChecklist();
    if (ItemPartical) ItemPartical->Play();
    // Hidden and shown again so that the layer's appear animation replays.
    itemImage->gameObject().SetActive(false);
    itemImage->gameObject().SetActive(true);
    itemImage->sprite = sprite;
}

void LookSceneCore::UneuipItem() {
    const LookUiElements& u = ui();
    if (u.unEquip) u.unEquip->SetActive(false);
    const CategoryBinding* category = CurrentCategory();
    if (!category || !category->takeOff) return;
    if (const auto& layer = *category->layer) layer->gameObject().SetActive(false);
}

// ---- Unlocking ---------------------------------------------------------------------------

void LookSceneCore::UnlockLockedItem(ItemInfo& item) {
    if (item.videoUnlock) {
        CheckVideoStatus();
        return;
    }
    if (!item.coinsUnlock) return;
    SaveData& progress = SaveData::Instance();
    if (progress.Coins < item.requiredCoins) {
        look_scene_detail::SetShown(ui().notEnoughPanel, true);
        return;
    }
    item.isLocked = false;
    progress.Coins = AddCoinsCapped(progress.Coins, -static_cast<std::int64_t>(item.requiredCoins));
    // One save carries both the cleared lock and the lowered coins.
    UnlockSingleItem();
    if (purchaseSFX) purchaseSFX->Play();
    Vibrate(Buzz::Purchase);
    SelectItem(selectedIndex);
}

void LookSceneCore::CheckVideoStatus() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsRewardedAvailable()) {
        advertAsk_ = {rewardType, SelectedValue(), selectedIndex, tempItem};
        ads->ShowRewardedVideos();
    } else {
        ui().videoNotAvalible->SetActive(true);
    }
}

void LookSceneCore::UnlockSingleItem() { UnlockItemAt(SelectedValue(), selectedIndex); }

void LookSceneCore::UnlockItemAt(int category, int position) {
    const auto& categories = bindings().categories;
    if (category >= 0 && category < static_cast<int>(categories.size())) {
        LockList& locks = categories[static_cast<std::size_t>(category)].locks();
        // The position can belong to a longer strip opened before; it then clears nothing.
        if (position >= 0 && static_cast<std::size_t>(position) < locks.size()) locks[static_cast<std::size_t>(position)] = false;
    }
    NVO_SaveLoad::SaveProgress();
}

void LookSceneCore::GetRewardedCoins() {
    rewardType = RewardType::Coins;
    CheckVideoStatus();
}

void LookSceneCore::OnRewardedVideoComplete() {
    // A reward this screen did not ask for pays what the screen shows now.
    const AdvertAsk ask = advertAsk_.pays != RewardType::none
                              ? advertAsk_
                              : AdvertAsk{rewardType, SelectedValue(), selectedIndex, tempItem};
    advertAsk_ = {};
    switch (ask.pays) {
        case RewardType::Coins:
            SaveData::Instance().Coins = AddCoinsCapped(SaveData::Instance().Coins, look_scene_detail::kFreeCoinsReward);
            Vibrate(Buzz::CoinReward);
            ShowCoins();
            NVO_SaveLoad::SaveProgress();
            break;
        case RewardType::SelectionItem:
            if (ask.item) ask.item->isLocked = false;
            UnlockItemAt(ask.category, ask.position);
            // The model puts it on only while the player is still at it.
            if (ask.category == SelectedValue() && ask.position == selectedIndex) SelectItem(selectedIndex);
            break;
        case RewardType::none:
            break;
    }
    GetItemsInfo();
    rewardType = RewardType::none;
    if (purchaseSFX) purchaseSFX->Play();
}
