#pragma once
// The look-scene controller: one implementation for the four looks. A look is a class
//   class IndianLehngaLook : public LookScene<IndianLehngaLook> { ... };
// that declares its records (uIElements, oppElements), its current category (selectedItem),
// its per-category lists, pictures and rank fields, and a static Table() binding every
// category to those fields. Everything the controller does reads that table.
//
// The catalogue, dressing and unlocking are defined in studio/, the battle, in-scene adverts
// and exits in battle/; battle/look_scene_instances.cpp instantiates the four looks.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/save_data.h"
#include "motion/coins_adder.h"
#include "motion/mrs_manager.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "studio/item_info.h"
#include "studio/look_table.h"
#include "studio/reward_type.h"

class MyAdsManager;

template <class Look>
class LookScene : public engine::Behaviour {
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

    // Catalogue (studio/look_scene_catalogue.inl).
    void SetInitialValues();
    void SetupItemData(LockList& unlockItems, ItemButtons& itemsInfo);
    static void SetItemIcon(const ItemButtons& refList, const std::vector<engine::Sprite>& btnIcons);
    void GetItemsInfo();
    void SetItemsInfo(const ItemButtons& itemInfo);
    static int GetRank(int selectedCard, int totalItems);

    // Navigation and dressing (studio/look_scene_dressing.inl). Buttons call these.
    void SelectedCatagory(int index);
    void DisableScrollers();
    void MakeUp(int index);
    void SelectItem(int index);
    void CheckSelectedItem(ItemButtons& itemInfoList, const std::vector<engine::Sprite>& itemSprites,
                           const engine::Ref<engine::Image>& itemImage);
    void UneuipItem();

    // Unlocking (studio/look_scene_unlocking.inl).
    void CheckVideoStatus();
    void UnlockSingleItem();
    void GetRewardedCoins();
    void OnRewardedVideoComplete();

    // Matchmaking (battle/look_scene_matchmaking.inl).
    engine::Routine FindOponent();
    void LetsGo();
    void Submit();
    engine::Routine EnableOrDisable(float delay, engine::Ref<engine::GameObject> activateObject, bool isTrue);
    engine::Routine EnableAnim(float delay, engine::Ref<engine::Animator> activateObject);

    // Opponent outfit (battle/look_scene_opponent.inl).
    void DressUpOpponent();
    static int GetRankValue(int a);

    // Judging and reward (battle/look_scene_judging.inl).
    engine::Routine StartComparing();
    engine::Routine AddCoins(float delay, int Coins);
    void SheIsReady();
    engine::Routine sheIsReadywithDelay();

    // In-scene adverts and exits (battle/look_scene_adverts.inl).
    engine::Routine AdDelay(float delay);
    void CheckInterstitialAD();
    engine::Routine ShowInterstitialAD();
    void ShowInterStitial();
    void Play(std::string str);
    engine::Routine LoadingScene(std::string str);
    void RateUs();
    void MoreGames();
    void CP1();
    void CP2();
    void CP3();
    void CP4();
    void CP5();
    void CP6();
    void CP7();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Look& self() { return static_cast<Look&>(*this); }
    const Look& self() const { return static_cast<const Look&>(*this); }
    // The current category's row, or none when selectedItem is not one of the look's.
    const LookCategory<Look>* CurrentCategory() const;
    LockList& LockListOf(const LookCategory<Look>& category) const;
    void ShowCoins();
    void SetStartRanks();
    void PutOn(const LookCategory<Look>& category, const ItemButtons& itemInfoList, int position,
               const engine::Ref<engine::Image>& itemImage, const engine::Sprite& sprite);
    void UnlockLockedItem(ItemInfo& item);
    std::int32_t& OpponentScore(JudgingRound round);
    std::int32_t& RoundTotal(JudgingRound round);
    int PlayerRoundScore(JudgingRound round) const;
    void AnnounceRound(const char* name);
    int ShowVotes(JudgingRound round);
    engine::Routine FinishBattle(bool playerWins);

    engine::Ref<MyAdsManager> rewardSource;
    engine::ListenerId rewardListener = 0;
};
