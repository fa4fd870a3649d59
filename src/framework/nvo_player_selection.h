#pragma once
// The framework player selection: the player steps through the configured players, sees
// each one's stats as bars, buys a locked one with coins and goes on with the chosen player
// and texture handed over in the run-state record. The saved player list is kept in step
// with the configured players: new ones are added, marked ones refreshed, and the saved
// values (a purchase above all) are the ones shown.
#include <cstdint>
#include <string>
#include <vector>

#include "core/save_data.h"
#include "framework/player_selection_records.h"
#include "framework/scenes.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/widgets/sprite.h"

class NVO_PlayerSelection : public engine::Behaviour {
public:
    NVO_PlayerSelection() { NoUpdateCalls(); }

    PlayerSelection_Sounds soundProps;
    PlayerSelectionUI uIElements;
    PlayerStats playerStats;
    std::vector<engine::Sprite> playerAvatars;
    std::vector<PlayerProperties> playerProps;
    Scenes PreviousScene = Scenes::MySplashScreen;
    Scenes NextScene = Scenes::MySplashScreen;
    std::int32_t SequenceID = 1;
    bool LoadingSequence = false;
    std::int32_t LoadingSequenceID = 4;
    std::int32_t playerCounter = 0;
    std::vector<PlayerProps> tempProps;
    std::vector<engine::Ref<engine::GameObject>> bgMusicReferences;

    void SetInitialValues();
    void UpdateData(std::int32_t arrayIndex);
    void AddNewData(std::int32_t arrayIndex);
    void PlayerSelectionSettings();
    void GetPlayerInfo();
    void RightSeletionBtn();
    void LeftSelectionBtn();
    void ScrollSelect(std::int32_t selectIndex);
    void BuyBtn();
    void BuyWithCoins();
    void CancelPopup();
    void PlayLevel();
    void BackBtn();
    void ShowAds(std::int32_t id, const std::string& SceneName);
    void UpdateStatus() {}

protected:
    void Start() override;

private:
    PlayerProperties& shownPlayer();
    void ShowPlayer();
    void ShowStats(const PlayerProperties& player);
    void ShowPrice(const PlayerProperties& player);
    engine::Routine LoadNextScene();
};
