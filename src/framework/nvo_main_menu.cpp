/*
 * Keeps the menu, the sounds and the save file in line with one shared record, SaveData. A
 * settings press changes one flag there and then runs SettingsAdjustment, which redraws the four
 * settings from the record and saves, so the handlers never touch the on/off objects themselves.
 * Play works in two steps: PlayBtn only arms loadNow, and Update then fills the bar frame by frame
 * and loads the scene once it is full. Start loads the balance and sets up the labels before it
 * shows an advert.
 */
#include "framework/nvo_main_menu.h"

#include "ads/helper.h"
#include "ads/nvo_ads_manager.h"
#include "core/coin_balance.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "framework/framework_support.h"
#include "platform/engine/application.h"
#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

using framework::PlaySound;
using framework::SetShown;

namespace {
// Of an on/off pair, the first is shown and the second hidden.
void ShowPair(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden) {
    SetShown(shown, true);
    SetShown(hidden, false);
}
}  // namespace

void NVO_MainMenu::Start() {
    framework::ResumeTimeAndAudio();
    loadScene = SceneName(NextScene);
    CoinBalance::LoadOnce();
    if (SaveData::Instance().Players->empty() && menu_UI.storeBtn) {
        // No player has been set up yet, so there is nothing to buy.
        if (auto* button = menu_UI.storeBtn->GetComponent<engine::Button>()) button->interactable = false;
        // The button and its picture are switched off separately, and the object that carries them
        // stays active.
        if (auto* image = menu_UI.storeBtn->GetComponent<engine::Image>()) image->SetEnabled(false);
    }
    InitializeUI();
    // This also saves, so merely opening the menu writes the record once.
    SettingsAdjustment();
    ShowAds(0);
    framework::ReportEvent("main_menu_started", "started");
}

void NVO_MainMenu::InitializeUI() {
    SetShown(menu_UI.HelpScreen, false);
    SetShown(menu_UI.ExitDialogue, false);
    CoinBalance::Follow(menu_UI.totalCoins, this, framework::CoinsText, framework::CoinsText);
}

// Redraws all four settings even when one has changed; each step reads the record afresh, so
// running it again with the same flags gives the same screen. The save comes last and writes the
// flags just shown.
void NVO_MainMenu::SettingsAdjustment() {
    AdjustControls();
    AdjustSoundSources();
    AdjustMusicSource();
    AdjustVibrationObjects();
    NVO_SaveLoad::SaveProgress();
}

// The two sides always show opposite states. With right controls chosen, rightControlOn and
// leftControlOff are visible while rightControlOff and leftControlOn are hidden.
void NVO_MainMenu::AdjustControls() {
    if (SaveData::Instance().isRightControls) {
        ShowPair(settingsProps.rightControlOn, settingsProps.rightControlOff);
        ShowPair(settingsProps.leftControlOff, settingsProps.leftControlOn);
    } else {
        ShowPair(settingsProps.rightControlOff, settingsProps.rightControlOn);
        ShowPair(settingsProps.leftControlOn, settingsProps.leftControlOff);
    }
}

void NVO_MainMenu::AdjustSoundSources() {
    const bool on = SaveData::Instance().isSound;
    framework::SetSourceEnabled(playBtn_SFX, on);
    framework::SetSourceEnabled(defaultBtn_SFX, on);
    if (on) ShowPair(settingsProps.soundOn, settingsProps.soundOff);
    else ShowPair(settingsProps.soundOff, settingsProps.soundOn);
}

void NVO_MainMenu::AdjustMusicSource() {
    if (SaveData::Instance().isMusic) {
        // Music that is already on goes on where it is instead of starting again.
        if (bgMusic && !bgMusic->enabled()) {
            // Turning music off disables the source, so turning it back on comes through here and
            // starts it; a menu without a music source skips both calls.
            bgMusic->SetEnabled(true);
            bgMusic->Play();
        }
        ShowPair(settingsProps.musicOn, settingsProps.musicOff);
    } else {
        framework::SetSourceEnabled(bgMusic, false);
        ShowPair(settingsProps.musicOff, settingsProps.musicOn);
    }
}

void NVO_MainMenu::AdjustVibrationObjects() {
    if (SaveData::Instance().isVibration) ShowPair(settingsProps.vibrationOn, settingsProps.vibrationOff);
    else ShowPair(settingsProps.vibrationOff, settingsProps.vibrationOn);
}

void NVO_MainMenu::ShowAds(std::int32_t id) {
    NVO_AdsManager::ShowInterstitial(id, engine::SceneManager::GetActiveScene().name());
}

void NVO_MainMenu::PlayBtn() {
    // Emptied before the panel appears, because Update adds to whatever fill the bar already has
    // and a leftover amount would shorten the wait.
    menu_UI.fillBar->SetFillAmount(0.0f);
    SetShown(menu_UI.loadingPanel, true);
    // Read again here, so a NextScene changed since Start still decides where the button leads.
    loadScene = SceneName(NextScene);
    loadNow = true;
    framework::ReportEvent("main_menu_completed", "completed");
}

void NVO_MainMenu::Update() {
    if (!loadNow || !menu_UI.fillBar) return;
    engine::Image& bar = *menu_UI.fillBar;
    // The fill is the timer itself; there is no separate counter. With loadTime at 4 seconds, a
    // frame of 0.02 seconds adds 0.005, so the bar is full after about 200 frames.
    bar.SetFillAmount(bar.fillAmount() + engine::Time::deltaTime / loadTime);
    if (bar.fillAmount() >= 1.0f) {
        // Lowered before the load, so a further frame does not ask for the same scene again.
        loadNow = false;
        engine::SceneManager::LoadScene(loadScene);
    }
}

void NVO_MainMenu::RemoveAds() {
    Helper::RemoveAds();
    NVO_SaveLoad::SaveProgress();
}

void NVO_MainMenu::AdjustSound() {
    SaveData::Instance().isSound = !SaveData::Instance().isSound;
    SettingsAdjustment();
}

void NVO_MainMenu::AdjustMusic() {
    SaveData::Instance().isMusic = !SaveData::Instance().isMusic;
    SettingsAdjustment();
}

void NVO_MainMenu::AdjustVibration() {
    SaveData::Instance().isVibration = !SaveData::Instance().isVibration;
    SettingsAdjustment();
}

// Sets a fixed value instead of flipping it, so pressing the side already chosen leaves the choice
// as it is.
void NVO_MainMenu::RightControls() {
    SaveData::Instance().isRightControls = true;
    SettingsAdjustment();
}

void NVO_MainMenu::LeftControls() {
    SaveData::Instance().isRightControls = false;
    SettingsAdjustment();
}

void NVO_MainMenu::ShowProfile() {
    PlaySound(defaultBtn_SFX);
    SetShown(menu_UI.menuPanel, false);
    SetShown(menu_UI.profilePanel, true);
}

// The choice goes to the record in memory only; it reaches the file with the next save, such as
// the one in CreateProfile. A negative index becomes a huge unsigned one, so at() throws for it
// too.
void NVO_MainMenu::SelectAvatar(std::int32_t avatarIndex) {
    PlaySound(defaultBtn_SFX);
    // The picture is looked up first, so that an index outside the avatars changes nothing.
    const engine::Sprite& avatar = playerAvatars.at(static_cast<std::size_t>(avatarIndex));
    SaveData::Instance().SelectedAvatar = avatarIndex;
    menu_UI.profileImg->sprite = avatar;
    menu_UI.ReplaceableAvatar->sprite = avatar;
}

// On the first profile an empty field gives "Player Name" exactly as written here, while a typed
// "Ann" is stored as "ANN". On a later visit an empty field stores an empty name.
void NVO_MainMenu::CreateProfile() {
    PlaySound(defaultBtn_SFX);
    SaveData& save = SaveData::Instance();
    const std::string& typed = menu_UI.inputName->text;
    // Once a profile exists, an empty name is taken as the player's choice.
    save.ProfileName = (!typed.empty() || save.ProfileCreated) ? framework::UpperCase(typed) : std::string("Player Name");
    // Must follow the choice of name, which reads this flag; set earlier, it would let an empty
    // first name through in place of the default.
    save.ProfileCreated = true;
    menu_UI.profileName->text = *save.ProfileName;
    SetShown(menu_UI.menuPanel, true);
    SetShown(menu_UI.profilePanel, false);
    NVO_SaveLoad::SaveProgress();
}

void NVO_MainMenu::Exit() { engine::Application::Quit(); }

void NVO_MainMenu::ResetSaveData() {
    NVO_SaveLoad::DeleteProgress();
    // Without this the load finds no file and writes the old progress straight back.
    SaveData::Instance().ResetToCreationValues();
    NVO_SaveLoad::LoadProgress();
    // The menu stays on screen: its balance and settings show the fresh record at once.
    CoinBalance::Replaced();
    SettingsAdjustment();
}
