#pragma once
// The framework's main menu: the coin balance, the four settings kept in step with their
// on/off objects and saved, the player's profile (name and avatar), switching adverts off,
// and the play button's loading bar that leads to the next scene.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/main_menu_ui.h"
#include "framework/scenes.h"
#include "framework/settings_props.h"
#include "platform/audio/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"

class NVO_MainMenu : public engine::Behaviour {
public:
    std::vector<engine::Sprite> playerAvatars;
    Settings_Props settingsProps;
    MainMenu_UI menu_UI;
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> defaultBtn_SFX;
    engine::Ref<engine::AudioSource> playBtn_SFX;
    Scenes NextScene = Scenes::MySplashScreen;
    std::int32_t SequenceID = 0;
    float loadTime = 4.0f;
    bool loadNow = false;
    std::string loadScene;

    void InitializeUI();
    void SettingsAdjustment();
    void ShowAds(std::int32_t id);
    void PlayBtn();
    void RemoveAds();
    void AdjustSound();
    void AdjustMusic();
    void AdjustVibration();
    void RightControls();
    void LeftControls();
    void ShowProfile();
    void SelectAvatar(std::int32_t avatarIndex);
    void CreateProfile();
    void Exit();
    // Starts the player's progress afresh: the file goes and the record returns to the
    // values of a first run, which are then written as the new file.
    void ResetSaveData();
    void RateUs() {}
    void MoreFunBtn() {}
    void UpdateStatus() {}

protected:
    void Start() override;
    void Update() override;
    Pace UpdatePace() const override { return loadNow ? Pace::Moves : Pace::Follows; }

private:
    void AdjustControls();
    void AdjustSoundSources();
    void AdjustMusicSource();
    void AdjustVibrationObjects();
};
