// The look-scene controller's lifecycle, item catalogue, tabs and dressing, and unlocking:
// coin purchases, advert unlocks, the free-coins reward and the subscription to the ad
// manager's reward event.
#include "studio/look_scene_core.h"

#include <algorithm>
#include <string>

#include "ads/ga_manager.h"
#include "ads/my_ads_manager.h"
#include "core/coin_balance.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/vibration.h"
#include "core/item_rank.h"
#include "platform/engine/engine.h"
#include "core/item_colours.h"
#include "studio/look_scene_detail.h"

namespace look_scene_detail {
inline constexpr int kFreeCoinsReward = 2000;
}

// ---- Lifecycle -------------------------------------------------------------------------

LookSceneCore::LookSceneCore(const LookDefinition& definition)
    : definition_(definition), plan_(LookPlan::Of(definition)) {
    const auto categories = static_cast<std::size_t>(definition.CategoryCount());
    scrollers.resize(categories);
    itemLists.resize(categories);
    itemSprites.resize(categories);
    layers.resize(categories);
    ranks.assign(plan_.rankNames.size(), 0);
    readinessFlags.assign(plan_.flagNames.size(), false);
    battle.oppElements.images.resize(categories);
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
    CoinBalance::LoadOnce();
    Select(0);
    // The dress strip is the first category's.
    if (definition_.showsDressScrollerAtStart) scrollers.front()->SetActive(true);
    FollowCoins();
    battle.oppElements.comparePanel->SetActive(true);
    SetInitialValues();
    ShowCurrentStripAlone();
    GetItemsInfo();
    battle.Begin();
    SetStartRanks();
    ShowChecklist();
}

// ---- Catalogue -------------------------------------------------------------------------

glm::vec3 LookSceneCore::ViewPoint(ViewPosition view) {
    return view == ViewPosition::CloseUp ? glm::vec3(-50.0f, -550.0f, -1000.0f) : glm::vec3(-230.0f, -150.0f, 200.0f);
}

void LookSceneCore::SetInitialValues() {
    for (int c = 0; c < definition_.CategoryCount(); ++c) {
        const auto at = static_cast<std::size_t>(c);
        ItemButtons& items = itemLists[at];
        if (const auto& scroller = scrollers[at]) {
            const engine::GameObject& strip = *scroller;
            for (ItemInfo* item : strip.GetComponentsInChildren<ItemInfo>()) items.emplace_back(item);
        }
        SetupItemData(Locks(c), items);
        SetItemIcon(items, itemSprites[at]);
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
        if (btnIcons[i] && refList[i] && refList[i]->itemIcon) refList[i]->itemIcon->sprite = ItemColours::Worn(btnIcons[i]);
}

void LookSceneCore::GetItemsInfo() {
    if (const int category = CurrentCategory(); category >= 0) SetItemsInfo(itemLists[static_cast<std::size_t>(category)]);
    ShowStripFiltered();
}

void LookSceneCore::ShowCurrentStripAlone() {
    // The catalogue reads every strip while it is shown; once it is built, the strips of the
    // other categories would only lie over the current one.
    const int current = CurrentCategory();
    for (int c = 0; c < definition_.CategoryCount(); ++c)
        if (c != current && scrollers[static_cast<std::size_t>(c)]) scrollers[static_cast<std::size_t>(c)]->SetActive(false);
}

int LookSceneCore::WornPosition(const ItemButtons& itemInfo) const {
    const auto category = std::find_if(itemLists.begin(), itemLists.end(), [&](const ItemButtons& l) { return &l == &itemInfo; });
    if (category == itemLists.end()) return -1;
    const auto at = static_cast<std::size_t>(category - itemLists.begin());
    if (!layers[at]) return -1;
    const engine::Image& layer = *layers[at];
    if (!layer.gameObject().activeSelf() || !layer.sprite) return -1;
    const std::vector<engine::Sprite>& pictures = itemSprites[at];
    // Whatever colour it is worn in.
    const auto worn = std::find_if(pictures.begin(), pictures.end(),
                                   [&](const engine::Sprite& p) { return ItemColours::SameItem(p, layer.sprite); });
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

int LookSceneCore::GetRank(int selectedCard, int totalItems) { return ItemRank(selectedCard, totalItems); }

int LookSceneCore::CurrentCategory() const {
    const int value = SelectedValue();
    return value >= 0 && value < definition_.CategoryCount() ? value : -1;
}

void LookSceneCore::FollowCoins() {
    // The label is a required part of every look; from here on it follows the balance.
    engine::Text& label = *TotalCoins;
    CoinBalance::Follow(&label, this);
}

void LookSceneCore::SetStartRanks() {
    for (std::int32_t& rank : ranks) rank = -1;
    // Every model starts in what she wears from the start (her own dress, hair and lipstick).
    for (int c = 0; c < definition_.CategoryCount(); ++c) {
        const int rank = plan_.categories[static_cast<std::size_t>(c)].rank;
        if (definition_.categories[static_cast<std::size_t>(c)].wornAtStart && rank >= 0)
            ranks[static_cast<std::size_t>(rank)] = 1;
    }
}

// ---- Tabs and dressing -------------------------------------------------------------------

void LookSceneCore::DisableScrollers() {
    for (std::size_t i = 0; i < CatagoryImage.size(); ++i)
        CatagoryImage[i]->sprite = look_scene_detail::Entry(CatagoryDefaultSprites, i, "CatagoryDefaultSprites");
    for (const auto& scroller : scrollers) scroller->SetActive(false);
    ClosePalette();
}

void LookSceneCore::SelectedCatagory(int index) {
    DisableScrollers();
    if (CategorySFX) CategorySFX->Play();
    const auto tab = static_cast<std::size_t>(index);
    // A tab index beyond the tab arrays highlights nothing.
    if (index >= 0 && tab < CatagoryImage.size() && tab < CatagorySelectedSprites.size())
        CatagoryImage[tab]->sprite = CatagorySelectedSprites[tab];
    if (index >= 0 && tab < scrollers.size()) {
        Select(index);
        scrollers[tab]->SetActive(true);
        ShowView(definition_.categories[tab].view);
    }
    GetItemsInfo();
}

// The close-up brings her head up where the versus banner runs: the banner steps aside for
// it (her hair, a bun's top included, shows whole) and is back with the full figure.
void LookSceneCore::ShowView(ViewPosition view) {
    CharactorMover->Move(ViewPoint(view), 0.5f, true, false);
    if (battle.VsAnim) battle.VsAnim->gameObject().SetActive(view != ViewPosition::CloseUp);
}

void LookSceneCore::MakeUp(int index) {
    DisableScrollers();
    if (index == 0 || index == 1) {
        const bool makeUpTab = index == 0;
        const int category = makeUpTab ? plan_.makeUpCategory : 0;
        LookUiElements& u = uIElements;
        ShowView(ViewPosition::FullFigure);
        Select(category);
        scrollers[static_cast<std::size_t>(category)]->SetActive(true);
        u.MakeUpScrolleers->SetActive(makeUpTab);
        u.DressUpScroller->SetActive(!makeUpTab);
    }
    GetItemsInfo();
}

void LookSceneCore::SelectItem(int /*index*/) {
    // The position comes from selectedIndex, which the click action has just set.
    if (itemSelectSFX) itemSelectSFX->Play();
    if (const int category = CurrentCategory(); category >= 0) {
        const auto at = static_cast<std::size_t>(category);
        CheckSelectedItem(itemLists[at], itemSprites[at], layers[at]);
    }
    GetItemsInfo();
}

void LookSceneCore::CheckSelectedItem(ItemButtons& itemInfoList, const std::vector<engine::Sprite>& sprites,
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
    const int category = CurrentCategory();
    const bool wornAlready = category >= 0 && WornPosition(itemInfoList) == position;
    if (category >= 0 && p < sprites.size() && sprites[p] && itemImage) PutOn(category, position, itemImage, sprites[p]);
    // A second tap on what she wears also opens its colours; any other tap closes them.
    if (!wornAlready || !OpenPalette(category, position)) ClosePalette();
    battle.CheckInterstitialAD();
}

bool LookSceneCore::Ready() const {
    return std::all_of(readinessFlags.begin(), readinessFlags.end(), [](bool set) { return set; });
}

void LookSceneCore::PutOn(int category, int position, const engine::Ref<engine::Image>& itemImage,
                          const engine::Sprite& sprite) {
    const CategoryPlan& c = plan_.categories[static_cast<std::size_t>(category)];
    if (c.rank >= 0)
        ranks[static_cast<std::size_t>(c.rank)] =
            GetRank(position, static_cast<int>(itemLists[static_cast<std::size_t>(c.rankedAgainst)].size()));
    if (c.readiness >= 0) readinessFlags[static_cast<std::size_t>(c.readiness)] = true;
    for (const int other : c.hides) layers[static_cast<std::size_t>(other)]->gameObject().SetActive(false);
    for (const int other : c.shows) layers[static_cast<std::size_t>(other)]->gameObject().SetActive(true);
    const LookUiElements& u = uIElements;
    // Ready once every readiness flag of the look's rows is set.
    if (Ready() && u.sheIsReady) u.sheIsReady->SetActive(true);
    ShowChecklist();
    if (ItemPartical) ItemPartical->Play();
    // Hidden and shown again so that the layer's appear animation replays.
    itemImage->gameObject().SetActive(false);
    itemImage->gameObject().SetActive(true);
    itemImage->sprite = ItemColours::Worn(sprite);
}

void LookSceneCore::UneuipItem() {
    const LookUiElements& u = uIElements;
    if (u.unEquip) u.unEquip->SetActive(false);
    const int category = CurrentCategory();
    if (category < 0 || !definition_.categories[static_cast<std::size_t>(category)].takeOff) return;
    if (const auto& layer = layers[static_cast<std::size_t>(category)]) layer->gameObject().SetActive(false);
    // The highlight marks what she wears: nothing of this category now.
    GetItemsInfo();
}

// ---- Unlocking ---------------------------------------------------------------------------

void LookSceneCore::UnlockLockedItem(ItemInfo& item) {
    if (item.videoUnlock) {
        CheckVideoStatus();
        return;
    }
    if (!item.coinsUnlock) return;
    if (!CoinBalance::Spend(item.requiredCoins)) {
        look_scene_detail::SetShown(uIElements.notEnoughPanel, true);
        return;
    }
    item.isLocked = false;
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
        uIElements.videoNotAvalible->SetActive(true);
    }
}

void LookSceneCore::UnlockSingleItem() { UnlockItemAt(SelectedValue(), selectedIndex); }

void LookSceneCore::UnlockItemAt(int category, int position) {
    if (category >= 0 && category < definition_.CategoryCount()) {
        LockList& locks = Locks(category);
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
            CoinBalance::Earn(look_scene_detail::kFreeCoinsReward);
            Vibrate(Buzz::CoinReward);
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

// ---- The look as data ----------------------------------------------------------------------

std::int32_t& LookSceneCore::RankNamed(std::string_view name) {
    const int slot = plan_.RankSlot(name);
    if (slot < 0) throw engine::MissingReference("the look has no rank " + std::string(name));
    return ranks[static_cast<std::size_t>(slot)];
}

bool LookSceneCore::ReadinessNamed(std::string_view name) const {
    const int slot = plan_.FlagSlot(name);
    if (slot < 0) throw engine::MissingReference("the look has no readiness flag " + std::string(name));
    return readinessFlags[static_cast<std::size_t>(slot)];
}

LockList& LookSceneCore::Locks(int category) const {
    return SaveData::Instance().Locks(definition_).List(definition_.categories[static_cast<std::size_t>(category)].saveKey);
}

const ItemButtons& LookSceneCore::Items(int category) const { return itemLists[static_cast<std::size_t>(category)]; }

const std::vector<engine::Sprite>& LookSceneCore::Sprites(int category) const {
    return itemSprites[static_cast<std::size_t>(category)];
}

const engine::Ref<engine::Image>& LookSceneCore::Layer(int category) const { return layers[static_cast<std::size_t>(category)]; }

std::int32_t LookSceneCore::Rank(int slot) const { return ranks[static_cast<std::size_t>(slot)]; }
