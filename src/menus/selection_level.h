#pragma once
// The look selection: one card per look, open or locked. An open card leads to its look scene
// behind the loading bar and sets the coin factor of that look; a locked card can be bought
// with coins. The screen also pays 2000 coins for a watched rewarded advert and carries the
// seven cross-promotion links. The cards' lock states live in the progress record.
#include <string>
#include <vector>

#include "core/cross_promotion_buttons.h"
#include "platform/audio/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/widgets/text.h"
#include "studio/item_info.h"
#include "studio/reward_type.h"

class SelectionLevel : public engine::Behaviour, public CrossPromotionButtons {
public:
    using RewardType = ::RewardType;
    // A card's index is its value, and the value's name is the scene the card loads.
    enum class LoadLevel { CasualLook = 0, IndianSahreeLook = 1, IndianLehngaLook = 2, MordranLook = 3 };

    static constexpr int kRewardedCoins = 2000;

    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> notEnoughPanel;
    engine::Ref<engine::GameObject> videoNotAvalible;
    std::vector<engine::Ref<ItemInfo>> itemInfo;
    engine::Ref<engine::Text> totalCoins;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Image> charfillbar;
    engine::Ref<engine::AudioSource> purchaseSFX;

    RewardType rewardType = RewardType::none;
    LoadLevel loadLevel = LoadLevel::CasualLook;
    // Where Home leads.
    std::string homeScene;

    static inline engine::Ref<SelectionLevel> Instance;

    // The scene a card loads: the scene of the look at the card's place in AllLooks(), which
    // the LoadLevel values name; an index past the looks reads as its digits, which names no
    // scene of the build.
    static std::string SceneNameOf(LoadLevel level);

    void GetRewardedCoins();
    void CheckVideoStatus();
    void OnRewardedVideoComplete();
    void ShowInterStitial();
    // Back to `homeScene` behind the loading bar, without an advert; once only.
    void Home();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetInitialProps();
    void GetItemsInfo();
    void SelectItem(int selectedIndex);
    void BuyCard(ItemInfo& card, int selectedIndex);
    engine::Routine Loading(std::string sceneName);

    engine::ListenerId rewardListener_ = 0;
    // What the advert on screen was asked for, fixed when it was shown (as in the look
    // scenes): a press between its close and its reward changes rewardType, not the reward.
    RewardType askedReward_ = RewardType::none;
};
