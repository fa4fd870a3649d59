#pragma once
// The look-scene controller's behaviour, one implementation for every look and not a
// template: it reads the look's definition (core/look_definition.h) and keeps its state per
// category in arrays indexed by category value. A look's class derives from LookScene<Look>
// (studio/look_scene.h), which names its definition and keeps its current category in the
// look's own enum.
//
// The bodies: start, catalogue, dressing and unlocking in studio/look_scene_core.cpp, the
// checklist and the way home in _guidance.cpp, the exits in _exits.cpp and the studio tools'
// view in _studio.cpp. The battle is its own part (battle/look_battle.h); the controller
// starts it and passes its buttons' operations on.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "battle/battle_look.h"
#include "battle/look_battle.h"
#include "core/cross_promotion_buttons.h"
#include "core/look_definition.h"
#include "core/look_plan.h"
#include "core/save_data.h"
#include "motion/coins_adder.h"
#include "motion/mrs_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"
#include "studio/colour_palette.h"
#include "studio/item_info.h"
#include "studio/strip_filter.h"
#include "studio/look_ui_elements.h"
#include "studio/reward_type.h"
#include "studio/studio_look.h"

class MyAdsManager;
namespace engine {
class ScrollView;
}

class LookSceneCore : public engine::Behaviour,
                      public CrossPromotionButtons,
                      public StudioLook,
                      public BattleLook {
public:
    using RewardType = ::RewardType;

    explicit LookSceneCore(const LookDefinition& definition);

    // The model's two stands, in its parent's coordinates.
    static glm::vec3 ViewPoint(ViewPosition view);
    // Moves her to a view position, the versus banner out of the close-up's way.
    void ShowView(ViewPosition view);

    // The scene references every look has.
    LookUiElements uIElements;
    // Per category (entry c is the category of value c), named as the category's row says:
    // its strip (`scroller`), its item buttons (`list`), its pictures (`sprites`) and the
    // model's layer that shows what is worn (`layer`).
    std::vector<engine::Ref<engine::GameObject>> scrollers;
    std::vector<ItemButtons> itemLists;
    std::vector<std::vector<engine::Sprite>> itemSprites;
    std::vector<engine::Ref<engine::Image>> layers;
    // Per rank of the look's plan (DressRank, ...): -1 while nothing ranked is worn.
    std::vector<std::int32_t> ranks;
    // Per readiness flag of the plan (IsDressTrue, ...); never cleared while the scene lives.
    std::vector<bool> readinessFlags;

    // Tabs, one per category in category order, with their normal and selected pictures.
    std::vector<engine::Ref<engine::Image>> CatagoryImage;
    std::vector<engine::Sprite> CatagoryDefaultSprites;
    std::vector<engine::Sprite> CatagorySelectedSprites;
    // Item button backgrounds: the last clicked position, and all others.
    engine::Sprite selectionSelectedSprite;
    engine::Sprite selectionDefaultSprite;

    // The last clicked position; one value for every category.
    std::int32_t selectedIndex = 0;
    std::int32_t selectedDressIndex = 0;
    // The item button last examined by a click; an advert unlock unlocks it.
    engine::Ref<ItemInfo> tempItem;

    engine::Ref<engine::Text> TotalCoins;
    engine::Ref<engine::AudioSource> itemSelectSFX;
    engine::Ref<engine::AudioSource> purchaseSFX;
    engine::Ref<engine::AudioSource> CategorySFX;
    engine::Ref<engine::AudioSource> CoinsSFX;
    engine::Ref<engine::ParticleSystem> ItemPartical;

    // The player's model.
    engine::Ref<MRS_Manager> CharactorMover;
    engine::Ref<CoinsAdder> coinsAdder;

    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Image> charfillbar;

    RewardType rewardType = RewardType::none;

    // Guidance: the category names as the player reads them (by category value), the
    // checklist of what the ready control waits for, and the way home.
    std::vector<std::string> categoryNames;
    // What choosing one of a category is called ("a dress", "bangles"), by category value; the
    // category's name where it has none.
    std::vector<std::string> choiceNames;
    engine::Ref<engine::GameObject> readyChecklist;
    // One entry per readiness flag, in category order.
    std::vector<engine::Ref<engine::Text>> checklistEntries;
    std::string homeScene;

    // The battle of this look: matchmaking, opponent, judging, paced adverts, the "Why?" sheet.
    LookBattle battle{*this};

    // Catalogue.
    void SetInitialValues();
    void SetupItemData(LockList& unlockItems, ItemButtons& itemsInfo);
    static void SetItemIcon(const ItemButtons& refList, const std::vector<engine::Sprite>& btnIcons);
    void GetItemsInfo();
    void SetItemsInfo(const ItemButtons& itemInfo);
    static int GetRank(int selectedCard, int totalItems);

    // Navigation and dressing. Buttons call these.
    void SelectedCatagory(int index);
    void DisableScrollers();
    void MakeUp(int index);
    void SelectItem(int index);
    void CheckSelectedItem(ItemButtons& itemInfoList, const std::vector<engine::Sprite>& sprites,
                           const engine::Ref<engine::Image>& itemImage);
    void UneuipItem();

    // The item colours' palette and the strips' filter (look_scene_depth.cpp).
    engine::Ref<ColourPalette> colourPalette;
    engine::Ref<StripFilter> stripFilter;
    // Opens the palette of the item worn at `position`; false when it comes in one colour.
    bool OpenPalette(int category, int position);
    void ChooseColour(int category, int position, const std::string& colour);
    void ClosePalette();
    // Keeps the colours the model wears as the items' choices, and shows them in the strips.
    void FollowWornColours();
    // The choices of colour the strips' icons were last shown in by FollowWornColours.
    std::optional<std::map<std::string, std::string>> iconColours_;
    // The current strip as the filter shows it.
    void ShowStripFiltered();

    // Unlocking.
    void CheckVideoStatus();
    void UnlockSingleItem();
    void GetRewardedCoins();
    void OnRewardedVideoComplete();

    // The battle's operations that the scene's buttons call.
    void LetsGo() { battle.LetsGo(); }
    void Submit() { battle.Submit(); }
    void SheIsReady() { battle.SheIsReady(); }
    void ShowWhy() { battle.ShowWhy(); }
    void HideWhy() { battle.HideWhy(); }

    // Guidance: studio/look_scene_guidance.cpp.
    std::string CategoryName(int category) const override;
    void ShowChecklist();
    // Leaves for `homeScene` behind the loading bar, ending every sequence of the scene first:
    // nothing more is paid, and no advert is asked for.
    void Home();

    // Exits: studio/look_scene_exits.cpp. CP1() .. CP7(): the cross-promotion links.
    void ShowInterStitial();
    void Play(std::string str);
    engine::Routine LoadingScene(std::string str);
    void RateUs();
    void MoreGames();

    // The look's definition and what follows from it.
    const LookDefinition& Definition() const override { return definition_; }
    // The rank or readiness flag named as the rows name it ("DressRank", "IsDressTrue").
    std::int32_t& RankNamed(std::string_view name);
    bool ReadinessNamed(std::string_view name) const;
    // The category's lock list in the progress record, which a load may replace.
    LockList& Locks(int category) const;

    // The battle's view of the look (BattleLook).
    const ItemButtons& Items(int category) const override;
    const std::vector<engine::Sprite>& Sprites(int category) const override;
    const engine::Ref<engine::Image>& Layer(int category) const override;
    std::int32_t Rank(int slot) const override;
    LookUiElements& Ui() override { return uIElements; }
    const engine::Ref<MRS_Manager>& Model() const override { return CharactorMover; }
    const engine::Ref<CoinsAdder>& CoinCounter() const override { return coinsAdder; }
    engine::Behaviour& Runner() override { return *this; }

    // The studio tools' view of the look (studio/look_scene_studio.cpp).
    std::string StudioLookName() const override;
    const std::vector<StudioCategory>& StudioCategories() override;
    void PutOnItem(int category, int position) override;
    void AfterStudioChange() override;
    void ShowWornItems() override;
    std::vector<engine::Ref<engine::GameObject>> PhotoSubjects() override;

protected:
    // Lifecycle (studio/look_scene_core.cpp).
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // What the look's class supplies: its current category, which it keeps in its own field.
    virtual int SelectedValue() const = 0;
    virtual void Select(int category) = 0;

private:
    // The current category, or -1 when the current category is not one of the look's.
    int CurrentCategory() const;
    // The scroll view that shows the category's strip, if any.
    engine::ScrollView* StripView(int category) const;
    // Scrolls the open strip to the item the model wears from it.
    void ScrollToWorn();
    // Hides every category strip but the current one.
    void ShowCurrentStripAlone();
    // The position of the item the model wears from this item list's category; -1 for none.
    int WornPosition(const ItemButtons& itemInfo) const;
    void FollowCoins();
    void SetStartRanks();
    bool Ready() const;
    void PutOn(int category, int position, const engine::Ref<engine::Image>& itemImage, const engine::Sprite& sprite);
    void UnlockLockedItem(ItemInfo& item);

    // Clears the lock entry of the item at `position` of `category` and saves.
    void UnlockItemAt(int category, int position);

    const LookDefinition& definition_;
    const LookPlan& plan_;
    engine::Ref<MyAdsManager> rewardSource;
    engine::ListenerId rewardListener = 0;
    std::vector<StudioCategory> studioCategories_;
    // What the rewarded advert on screen was asked for, fixed as it was asked: a tap or a
    // change of category in the half second before the reward arrives cannot change what
    // it pays, nor which item it unlocks.
    struct AdvertAsk {
        RewardType pays = RewardType::none;
        int category = -1;
        int position = -1;
        engine::Ref<ItemInfo> item;
    };
    AdvertAsk advertAsk_;
};
