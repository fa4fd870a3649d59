// The look-scene controller's start, item catalogue and item rank. Included by the file that
// instantiates the four looks (battle/look_scene_instances.cpp).
#pragma once
#include <algorithm>
#include <string>

#include "ads/ga_manager.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine.h"
#include "studio/look_scene.h"
#include "studio/look_scene_detail.h"

template <class Look>
glm::vec3 LookScene<Look>::ViewPoint(ViewPosition view) {
    return view == ViewPosition::CloseUp ? glm::vec3(-50.0f, -550.0f, -1000.0f) : glm::vec3(-230.0f, -150.0f, 200.0f);
}

template <class Look>
void LookScene<Look>::Start() {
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
    self().selectedItem = typename Look::SelectedItem{};
    if (Look::Table().showsDressScrollerAtStart) self().uIElements.dressScroller->SetActive(true);
    ShowCoins();
    self().oppElements.comparePanel->SetActive(true);
    SetInitialValues();
    GetItemsInfo();
    StartRoutine(AdDelay(45.0f));
    StartRoutine(FindOponent());
    SetStartRanks();
}

template <class Look>
void LookScene<Look>::SetInitialValues() {
    for (const LookCategory<Look>& category : Look::Table().categories) {
        ItemButtons& items = self().*category.items;
        if (const auto& scroller = self().uIElements.*category.scroller) {
            const engine::GameObject& strip = *scroller;
            for (ItemInfo* item : strip.GetComponentsInChildren<ItemInfo>()) items.emplace_back(item);
        }
        SetupItemData(LockListOf(category), items);
        SetItemIcon(items, self().*category.sprites);
    }
    NVO_SaveLoad::SaveProgress();
}

template <class Look>
void LookScene<Look>::SetupItemData(LockList& unlockItems, ItemButtons& itemsInfo) {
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

template <class Look>
void LookScene<Look>::SetItemIcon(const ItemButtons& refList, const std::vector<engine::Sprite>& btnIcons) {
    const std::size_t count = std::min(refList.size(), btnIcons.size());
    for (std::size_t i = 0; i < count; ++i)
        if (btnIcons[i] && refList[i] && refList[i]->itemIcon) refList[i]->itemIcon->sprite = btnIcons[i];
}

template <class Look>
void LookScene<Look>::GetItemsInfo() {
    if (const LookCategory<Look>* category = CurrentCategory()) SetItemsInfo(self().*category->items);
}

template <class Look>
void LookScene<Look>::SetItemsInfo(const ItemButtons& itemInfo) {
    using look_scene_detail::SetShown;
    for (std::size_t i = 0; i < itemInfo.size(); ++i) {
        if (!itemInfo[i]) continue;
        ItemInfo& item = *itemInfo[i];
        if (item.btnBG)
            item.btnBG->sprite =
                static_cast<int>(i) == selectedIndex ? selectionSelectedSprite : selectionDefaultSprite;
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

template <class Look>
int LookScene<Look>::GetRank(int selectedCard, int totalItems) {
    const int step = std::max(totalItems / 10, 1);
    return std::min(selectedCard / step + 1, 10);
}

template <class Look>
const LookCategory<Look>* LookScene<Look>::CurrentCategory() const {
    const auto& categories = Look::Table().categories;
    const int value = static_cast<int>(self().selectedItem);
    if (value < 0 || value >= static_cast<int>(categories.size())) return nullptr;
    return &categories[static_cast<std::size_t>(value)];
}

template <class Look>
LockList& LookScene<Look>::LockListOf(const LookCategory<Look>& category) const {
    return (*(SaveData::Instance().*Look::Table().lockRecord)).*category.lockList;
}

template <class Look>
void LookScene<Look>::ShowCoins() {
    TotalCoins->text = std::to_string(SaveData::Instance().Coins);
}

template <class Look>
void LookScene<Look>::SetStartRanks() {
    for (const auto rank : Look::Table().rankFields) self().*rank = -1;
    // Every model starts in her own dress, hair and lipstick.
    self().DressRank = 1;
    self().HairRank = 1;
    self().LipstickRank = 1;
}
