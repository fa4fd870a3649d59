// The look-scene controller's tabs, category strips, put-on and take-off.
#pragma once
#include "studio/look_scene.h"
#include "studio/look_scene_detail.h"

template <class Look>
void LookScene<Look>::DisableScrollers() {
    for (std::size_t i = 0; i < CatagoryImage.size(); ++i)
        CatagoryImage[i]->sprite = look_scene_detail::Entry(CatagoryDefaultSprites, i, "CatagoryDefaultSprites");
    for (const LookCategory<Look>& category : Look::Table().categories)
        (self().uIElements.*category.scroller)->SetActive(false);
}

template <class Look>
void LookScene<Look>::SelectedCatagory(int index) {
    DisableScrollers();
    if (CategorySFX) CategorySFX->Play();
    const auto tab = static_cast<std::size_t>(index);
    // A tab index beyond the tab arrays highlights nothing.
    if (index >= 0 && tab < CatagoryImage.size() && tab < CatagorySelectedSprites.size())
        CatagoryImage[tab]->sprite = CatagorySelectedSprites[tab];
    const auto& categories = Look::Table().categories;
    if (index >= 0 && tab < categories.size()) {
        self().selectedItem = static_cast<typename Look::SelectedItem>(index);
        (self().uIElements.*categories[tab].scroller)->SetActive(true);
        CharactorMover->Move(ViewPoint(categories[tab].view), 0.5f, true, false);
    }
    GetItemsInfo();
}

template <class Look>
void LookScene<Look>::MakeUp(int index) {
    DisableScrollers();
    if (index == 0 || index == 1) {
        const bool makeUpTab = index == 0;
        const LookTable<Look>& table = Look::Table();
        const int category = makeUpTab ? table.makeUpCategory : 0;
        auto& ui = self().uIElements;
        CharactorMover->Move(ViewPoint(ViewPosition::FullFigure), 0.5f, true, false);
        self().selectedItem = static_cast<typename Look::SelectedItem>(category);
        (ui.*table.categories[static_cast<std::size_t>(category)].scroller)->SetActive(true);
        ui.MakeUpScrolleers->SetActive(makeUpTab);
        ui.DressUpScroller->SetActive(!makeUpTab);
    }
    GetItemsInfo();
}

template <class Look>
void LookScene<Look>::SelectItem(int /*index*/) {
    // The position comes from selectedIndex, which the click action has just set.
    if (itemSelectSFX) itemSelectSFX->Play();
    if (const LookCategory<Look>* category = CurrentCategory())
        CheckSelectedItem(self().*category->items, self().*category->sprites, self().uIElements.*category->modelImage);
    GetItemsInfo();
    ShowCoins();
}

template <class Look>
void LookScene<Look>::CheckSelectedItem(ItemButtons& itemInfoList, const std::vector<engine::Sprite>& itemSprites,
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
    const LookCategory<Look>* category = CurrentCategory();
    if (category && p < itemSprites.size() && itemSprites[p] && itemImage)
        PutOn(*category, itemInfoList, position, itemImage, itemSprites[p]);
    CheckInterstitialAD();
}

template <class Look>
void LookScene<Look>::PutOn(const LookCategory<Look>& category, const ItemButtons& itemInfoList, int position,
                            const engine::Ref<engine::Image>& itemImage, const engine::Sprite& sprite) {
    auto& ui = self().uIElements;
    if (category.rank) {
        const ItemButtons& ranked = category.rankedAgainst ? self().*category.rankedAgainst : itemInfoList;
        self().*category.rank = GetRank(position, static_cast<int>(ranked.size()));
    }
    if (category.readiness) self().*category.readiness = true;
    for (const auto layer : category.hidesOnPutOn) (ui.*layer)->gameObject().SetActive(false);
    for (const auto layer : category.showsOnPutOn) (ui.*layer)->gameObject().SetActive(true);
    if (IsDressTrue && IsHairTrue && IsBangleTrue && IsNecklacetrue && ui.sheIsReady) ui.sheIsReady->SetActive(true);
    if (ItemPartical) ItemPartical->Play();
    // Hidden and shown again so that the layer's appear animation replays.
    itemImage->gameObject().SetActive(false);
    itemImage->gameObject().SetActive(true);
    itemImage->sprite = sprite;
}

template <class Look>
void LookScene<Look>::UneuipItem() {
    auto& ui = self().uIElements;
    if (ui.unEquip) ui.unEquip->SetActive(false);
    const LookCategory<Look>* category = CurrentCategory();
    if (!category || !category->takeOff) return;
    if (const auto& layer = ui.*category->modelImage) layer->gameObject().SetActive(false);
}
