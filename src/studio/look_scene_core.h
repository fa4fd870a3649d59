#pragma once
// The look-scene controller's behaviour, one implementation for the four looks and not a
// template: it works on the look's bindings (studio/look_bindings.h), made once from the
// look's table. A look's class derives from LookScene<Look> (studio/look_scene.h), which says
// how the look binds; the look keeps its own field names.
//
// The bodies: start, catalogue, dressing and unlocking in studio/look_scene_core.cpp; the
// matchmaking, opponent, judging and in-scene adverts in battle/look_scene_*.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/cross_promotion_buttons.h"
#include "core/save_data.h"
#include "motion/coins_adder.h"
#include "motion/mrs_manager.h"
#include "platform/widgets/animation.h"
#include "platform/audio/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"
#include "studio/item_info.h"
#include "studio/judging_sheet.h"
#include "studio/look_bindings.h"
#include "studio/look_table.h"
#include "studio/reward_type.h"
#include "studio/studio_look.h"

class MyAdsManager;

// One round's row of the "Why?" sheet.
struct WhySheetRow {
    engine::Ref<engine::Text> round;
    engine::Ref<engine::Text> player;
    engine::Ref<engine::Text> opponent;
    std::vector<engine::Ref<engine::Image>> playerIcons;
    std::vector<engine::Ref<engine::Image>> opponentIcons;
};

class LookSceneCore : public engine::Behaviour, public CrossPromotionButtons, public StudioLook {
public:
    using RewardType = ::RewardType;

    // The model's two stands, in its parent's coordinates.
    static glm::vec3 ViewPoint(ViewPosition view);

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
    engine::Ref<engine::AudioSource> winSFX;
    engine::Ref<engine::AudioSource> LoseSFX;
    engine::Ref<engine::AudioSource> VoteCatSFX;
    engine::Ref<engine::AudioSource> VoteGivenSFX;
    engine::Ref<engine::ParticleSystem> ItemPartical;
    engine::Ref<engine::GameObject> Confetti;

    // The player's and the opponent's models.
    engine::Ref<MRS_Manager> CharactorMover;
    engine::Ref<MRS_Manager> OpponentMover;
    engine::Ref<CoinsAdder> coinsAdder;

    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Image> charfillbar;
    // Held disabled by the scene until the start button enables it.
    engine::Ref<engine::Animator> VsAnim;
    engine::Ref<engine::AnimationClipPlayer> CompareButton;
    engine::Ref<engine::AnimationClipPlayer> VoteScore;
    std::vector<engine::Sprite> botSprites;
    engine::Sprite SubmitBGSprites;

    // The outfit is complete once all four are set; never cleared while the scene lives.
    bool IsDressTrue = false;
    bool IsHairTrue = false;
    bool IsBangleTrue = false;
    bool IsNecklacetrue = false;

    std::int32_t opDressingRank = 0;
    std::int32_t opJewelleryRank = 0;
    std::int32_t opMakeupRank = 0;
    std::int32_t dressingTotalRank = 0;
    std::int32_t jewelleryTotalRank = 0;
    std::int32_t makeupTotalRank = 0;

    bool canShowInterstitial = false;
    bool ADTime = true;
    RewardType rewardType = RewardType::none;

    // Guidance: the category names as the player reads them (by category value), the
    // checklist of what the ready control waits for, the way home, and the judging explained.
    std::vector<std::string> categoryNames;
    engine::Ref<engine::GameObject> readyChecklist;
    // One entry per category the ready control waits for, in category order.
    std::vector<engine::Ref<engine::Text>> checklistEntries;
    std::string homeScene;
    engine::Ref<engine::Text> playerRoundScoreText;
    engine::Ref<engine::Text> oppoRoundScoreText;
    engine::Ref<engine::GameObject> whyBtn;
    engine::Ref<engine::GameObject> whySheet;
    std::vector<WhySheetRow> whyRows;
    engine::Ref<engine::Text> whyTotals;
    // What decided the battle; filled as the judging starts.
    JudgingSheet judgingSheet;

    // Start, catalogue, dressing and unlocking: studio/look_scene_core.cpp.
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
    void CheckSelectedItem(ItemButtons& itemInfoList, const std::vector<engine::Sprite>& itemSprites,
                           const engine::Ref<engine::Image>& itemImage);
    void UneuipItem();

    // Unlocking.
    void CheckVideoStatus();
    void UnlockSingleItem();
    void GetRewardedCoins();
    void OnRewardedVideoComplete();

    // Matchmaking: battle/look_scene_matchmaking.cpp.
    engine::Routine FindOponent();
    void LetsGo();
    void Submit();
    engine::Routine EnableOrDisable(float delay, engine::Ref<engine::GameObject> activateObject, bool isTrue);
    engine::Routine EnableAnim(float delay, engine::Ref<engine::Animator> activateObject);

    // Opponent outfit: battle/look_scene_opponent.cpp.
    void DressUpOpponent();
    static int GetRankValue(int a);

    // Judging and reward: battle/look_scene_judging.cpp.
    engine::Routine StartComparing();
    engine::Routine AddCoins(float delay, int Coins);
    void SheIsReady();
    engine::Routine sheIsReadywithDelay();

    // Guidance: studio/look_scene_guidance.cpp.
    std::string CategoryName(int category) const;
    void ShowChecklist();
    // Leaves for `homeScene` behind the loading bar, ending every sequence of the scene first:
    // nothing more is paid, and no advert is asked for.
    void Home();

    // Judging explained: battle/look_scene_explained.cpp.
    void ScoreRound(JudgingRound round);
    void ShowWhy();
    void HideWhy();

    // In-scene adverts and exits: battle/look_scene_adverts.cpp.
    engine::Routine AdDelay(float delay);
    void CheckInterstitialAD();
    engine::Routine ShowInterstitialAD();
    void ShowInterStitial();
    void Play(std::string str);
    engine::Routine LoadingScene(std::string str);
    void RateUs();
    void MoreGames();
    // CP1() .. CP7(): the cross-promotion links, from CrossPromotionButtons.

protected:
    // Lifecycle (studio/look_scene_core.cpp).
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // What the look's class supplies: its bindings (made once, on first use) and its current
    // category, which it keeps in its own field.
    virtual LookBindings Bind() = 0;
    virtual int SelectedValue() const = 0;
    virtual void Select(int category) = 0;

public:
    // The look's bindings, made on first use.
    const LookBindings& bindings() const;

    // The studio tools' view of the look (studio/look_scene_studio.cpp).
    std::string StudioLookName() const override;
    const std::vector<StudioCategory>& StudioCategories() override;
    void PutOnItem(int category, int position) override;
    void AfterStudioChange() override;
    void ShowWornItems() override;
    std::vector<engine::Ref<engine::GameObject>> PhotoSubjects() override;

private:
    LookUiElements& ui() const { return *bindings().ui; }
    LookOpponent& opponentRecord() const { return *bindings().opponent; }
    // The current category's binding, or none when the current category is not one of the look's.
    const CategoryBinding* CurrentCategory() const;
    // Hides every category strip but the current one.
    void ShowCurrentStripAlone();
    // The position of the item the model wears from this item list's category; -1 for none.
    int WornPosition(const ItemButtons& itemInfo) const;
    void ShowCoins();
    void SetStartRanks();
    void PutOn(const CategoryBinding& category, int position, const engine::Ref<engine::Image>& itemImage,
               const engine::Sprite& sprite);
    void UnlockLockedItem(ItemInfo& item);
    std::int32_t& OpponentScore(JudgingRound round);
    std::int32_t& RoundTotal(JudgingRound round);
    int PlayerRoundScore(JudgingRound round) const;
    void AnnounceRound(const char* name);
    int ShowVotes(JudgingRound round);
    void RecordOpponentItem(const OpponentBinding& category, int drawn);
    engine::Routine FinishBattle(bool playerWins);

    // Clears the lock entry of the item at `position` of `category` and saves.
    void UnlockItemAt(int category, int position);

    mutable std::optional<LookBindings> bindings_;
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
