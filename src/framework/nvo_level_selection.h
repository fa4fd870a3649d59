#pragma once
// The framework level selection: normal levels unlock one after another as levels are
// completed, special levels one after another when bought with coins. The picked normal
// level goes to the gameplay through the run-state record, and the next scene loads in the
// background behind a progress label.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/level_selection_records.h"
#include "framework/scenes.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"

class NVO_LevelSelection : public engine::Behaviour {
public:
    LevelSelection_Sounds soundProps;
    LevelSelectionUI levelSelectionUI;
    std::vector<NormalLevelProperties> normalLevelProps;
    std::vector<SpecialLevelProperties> specialLevelProps;
    Scenes PreviousScene = Scenes::MySplashScreen;
    Scenes NextScene = Scenes::MySplashScreen;
    std::int32_t SequenceID = 2;
    // Show an interstitial and wait before the next scene loads.
    bool LoadingSequence = false;
    std::int32_t LoadingSequenceID = 4;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    std::int32_t lockedLevelIndex = 0;
    std::int32_t selectedLevel = 0;
    std::vector<engine::Ref<engine::GameObject>> bgMusicReferences;

    void LevelSelectionSettings();
    void SetupLevels();
    void CheckLevelStatus();
    void SetColors(std::int32_t selectedIndex);
    void PlayLevel();
    engine::Routine LoadScene();
    void BackBtn();
    void SpecialEvents();
    void NormalLevels();
    void UnlockBtn(std::int32_t levelIndex);
    // Buys the special level whose unlock panel is open; a purchase is saved at once.
    void PurchaseWithCoins();
    void CancleBtn();
    void ShowAds(std::int32_t id, const std::string& SceneName);
    // Not called by the controller; the scene may call it.
    void SoundsInitialization();
    void UpdateStatus() {}

protected:
    void Start() override;

private:
    void PickLevel(std::int32_t index);
    void ShowNormalLevel(std::size_t index, bool unlocked);
    void UnlockFirstSpecialLevelOnce();
    void ShowSpecialLevel(std::size_t index);
    static void SetLockOverlayShown(const SpecialLevelProperties& level, bool shown);
};
