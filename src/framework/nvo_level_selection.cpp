/*
 * Lets the player pick a level, shows which levels are open, and sells special ones for coins.
 * Start attaches the button listeners and has CheckLevelStatus paint the tiles from the unlock
 * counts in SaveData; a purchase raises such a count and paints them again. A press on a normal
 * tile only changes selectedLevel, and PlayLevel copies it into GameManager, where the gameplay
 * screen reads it, before the load routine starts. Buying takes two steps: UnlockBtn remembers the
 * level and shows its price, and PurchaseWithCoins charges that price.
 */
#include "framework/nvo_level_selection.h"

#include <algorithm>

#include "ads/nvo_ads_manager.h"
#include "core/coin_balance.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "core/vibration.h"
#include "framework/async_scene_load.h"
#include "framework/framework_support.h"
#include "framework/scene_search.h"
#include "motion/bg_sound_controller.h"
#include "platform/files/log.h"

using framework::PlaySound;
using framework::SetShown;

namespace {
constexpr float kInterstitialWait = 3.0f;
const engine::Color kPicked{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kNotPicked{1.0f, 1.0f, 1.0f, 1.0f};

engine::Image* ButtonImage(const engine::Button& button) { return button.gameObject().GetComponent<engine::Image>(); }

void SetPicture(const engine::Button& button, const engine::Sprite& picture) {
    if (engine::Image* image = ButtonImage(button)) image->sprite = picture;
}
}  // namespace

void NVO_LevelSelection::Start() {
    framework::ResumeTimeAndAudio();
    CoinBalance::LoadOnce();
    CoinBalance::Follow(levelSelectionUI.totalCoins, this, framework::CoinsText);
    LevelSelectionSettings();
    SetupLevels();
    CheckLevelStatus();
    NVO_AdsManager::ShowInterstitial(SequenceID, engine::SceneManager::GetActiveScene().name());
    framework::ReportEvent("level_selection_started", "started");
}

void NVO_LevelSelection::LevelSelectionSettings() {
    framework::ApplySoundSettings(soundProps.bgMusic, {&soundProps.defaultBtnSFX, &soundProps.nextBtnSFX, &soundProps.backBtnSFX,
                                                       &soundProps.selectionBtnSFX, &soundProps.buyingBtnSFX});
}

void NVO_LevelSelection::SetupLevels() {
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (normalLevelProps[i].gamelLevel)
            normalLevelProps[i].gamelLevel->onClick.AddListener([this, index] { PickLevel(index); }, this);
    }
    // Special levels are shown only; a press on one does nothing.
    for (auto& level : specialLevelProps)
        if (level.gamelLevel) level.gamelLevel->onClick.AddListener([] {}, this);
}

void NVO_LevelSelection::PickLevel(std::int32_t index) {
    selectedLevel = index;
    SetColors(index);
    PlaySound(soundProps.defaultBtnSFX);
}

void NVO_LevelSelection::CheckLevelStatus() {
    // A negative count is raised to 0 first, since as an unsigned number it would open every
    // level. With a count of 3, indexes 0 to 2 are open and show the numbers 1 to 3.
    const auto unlocked = static_cast<std::size_t>(std::max(0, SaveData::Instance().LevelsUnlocked));
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) ShowNormalLevel(i, i < unlocked);
    // Goes before the special tiles are painted, because they read the EventsUnlocked count it may
    // raise.
    UnlockFirstSpecialLevelOnce();
    for (std::size_t i = 0; i < specialLevelProps.size(); ++i) ShowSpecialLevel(i);
}

// Needs the button and its number label; SetupLevels and SetColors pass over a missing button,
// this does not.
void NVO_LevelSelection::ShowNormalLevel(std::size_t index, bool unlocked) {
    engine::Button& button = *normalLevelProps[index].gamelLevel;
    engine::Text& number = framework::ChildLabel(button.gameObject());
    number.text = std::to_string(index + 1);
    SetPicture(button, unlocked ? levelSelectionUI.defaultImage : levelSelectionUI.lockedImage);
    button.interactable = unlocked;
    number.SetEnabled(unlocked);
    // A locked tile still tells which level it is: its second child, where the scene has one,
    // is a lock badge whose label carries the number, shown only while the level is locked.
    if (engine::GameObject* badge = button.gameObject().GetChild(1)) {
        badge->SetActive(!unlocked);
        framework::ChildLabel(*badge).text = number.text;
    }
}

// A first special level that the scene offers unlocked is recorded once per save file.
void NVO_LevelSelection::UnlockFirstSpecialLevelOnce() {
    SaveData& save = SaveData::Instance();
    // A count other than 0 means that this was recorded before or that a level has been bought, so
    // the first level's own flag no longer matters.
    if (specialLevelProps.empty() || save.EventsUnlocked != 0 || specialLevelProps.front().isLocked) return;
    save.EventsUnlocked = 1;
    for (const auto& level : specialLevelProps) SetLockOverlayShown(level, false);
    NVO_SaveLoad::SaveProgress();
}

void NVO_LevelSelection::ShowSpecialLevel(std::size_t index) {
    SpecialLevelProperties& level = specialLevelProps[index];
    engine::Button& button = *level.gamelLevel;
    // The first EventsUnlocked levels are open: a count of 2 opens indexes 0 and 1, whatever
    // isLocked and unlockType the scene gave them.
    if (static_cast<std::int64_t>(index) < SaveData::Instance().EventsUnlocked) {
        SetPicture(button, levelSelectionUI.defaultImage);
        button.interactable = true;
        level.isLocked = false;
        SetLockOverlayShown(level, false);
        return;
    }
    SetPicture(button, levelSelectionUI.lockedImage);
    // A locked level of type none loses its overlay but keeps the locked picture, and the button
    // stays off.
    if (level.isLocked && level.unlockType == UnlockType::none) SetLockOverlayShown(level, false);
    if (level.unlockType == UnlockType::withCoins) {
        // The price sits three steps down, in lock overlay, coin tag and label. A missing overlay
        // or tag raises MissingReference with the button's path, and so stops the painting of the
        // tiles after it.
        engine::GameObject* overlay = button.gameObject().GetChild(0);
        engine::GameObject* coinTag = overlay ? overlay->GetChild(0) : nullptr;
        if (!coinTag) throw engine::MissingReference("no coin tag under the lock of " + button.gameObject().path());
        framework::ChildLabel(*coinTag).text = std::to_string(level.unlockCoins);
    }
    button.interactable = false;
}

void NVO_LevelSelection::SetLockOverlayShown(const SpecialLevelProperties& level, bool shown) {
    if (!level.gamelLevel) return;
    if (engine::GameObject* overlay = level.gamelLevel->gameObject().GetChild(0)) overlay->SetActive(shown);
}

// Paints the whole list, so the tile picked before turns white again; an index outside the list
// leaves no tile green.
void NVO_LevelSelection::SetColors(std::int32_t selectedIndex) {
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        if (!normalLevelProps[i].gamelLevel) continue;
        if (engine::Image* image = ButtonImage(*normalLevelProps[i].gamelLevel))
            image->color = static_cast<std::int64_t>(i) == selectedIndex ? kPicked : kNotPicked;
    }
}

void NVO_LevelSelection::PlayLevel() {
    PlaySound(soundProps.nextBtnSFX);
    // Set before the load starts, because NVO_GameController::Start takes its level from this
    // field.
    GameManager::Instance().selectedLevel = selectedLevel;
    SetShown(levelSelectionUI.loadingPanel, true);
    StartRoutine(LoadScene());
    framework::ReportEvent("level_selection_completed", "completed");
}

engine::Routine NVO_LevelSelection::LoadScene() {
    // With LoadingSequence on, the interstitial gets three seconds before the load begins. The
    // wait runs on the game's clock, which Start has set going through ResumeTimeAndAudio.
    if (LoadingSequence) {
        NVO_AdsManager::ShowInterstitial(LoadingSequenceID, engine::SceneManager::GetActiveScene().name());
        co_await engine::Wait(kInterstitialWait);
    }
    // Named, not a temporary: see NVO_PlayerSelection::LoadNextScene.
    const framework::LoadProgressView view{levelSelectionUI.loadProgressText, levelSelectionUI.barFill};
    const std::string scene = SceneName(NextScene);
    co_await framework::LoadSceneWithProgress(scene, view);
}

void NVO_LevelSelection::BackBtn() {
    PlaySound(soundProps.backBtnSFX);
    engine::SceneManager::LoadScene(SceneName(PreviousScene));
    framework::ReportEvent("level_selection_to_player_selection", "completed");
}

void NVO_LevelSelection::SpecialEvents() {
    PlaySound(soundProps.defaultBtnSFX);
    engine::Text& coins = *levelSelectionUI.totalCoins;
    if (engine::GameObject* display = coins.gameObject().parent()) display->SetActive(true);
    // The label follows the balance; switching over writes it once more in plain decimal, so
    // that an empty purse reads "0" here where the screen opened with "000".
    coins.text = CoinBalance::Decimal(CoinBalance::Coins());
    SetShown(levelSelectionUI.normalLevelPanel, false);
    SetShown(levelSelectionUI.eventsBtn, false);
    SetShown(levelSelectionUI.specialLevelPanel, true);
    SetShown(levelSelectionUI.levelsBtn, true);
}

// Undoes the panel and button switches of SpecialEvents, but leaves the coin display on.
void NVO_LevelSelection::NormalLevels() {
    PlaySound(soundProps.defaultBtnSFX);
    SetShown(levelSelectionUI.normalLevelPanel, true);
    SetShown(levelSelectionUI.eventsBtn, true);
    SetShown(levelSelectionUI.specialLevelPanel, false);
    SetShown(levelSelectionUI.levelsBtn, false);
}

void NVO_LevelSelection::UnlockBtn(std::int32_t levelIndex) {
    PlaySound(soundProps.defaultBtnSFX);
    levelSelectionUI.notEnoughCoins->SetEnabled(false);
    // Looked up before lockedLevelIndex changes, so an index outside the list throws and leaves
    // the earlier choice in place.
    const SpecialLevelProperties& level = specialLevelProps.at(static_cast<std::size_t>(levelIndex));
    lockedLevelIndex = levelIndex;
    engine::GameObject& panel = *levelSelectionUI.unlockPanel;
    panel.SetActive(true);
    // The price label is found by position: the panel's first child, that one's second child, and
    // the label under it. Reordering these objects in the scene breaks the lookup.
    engine::GameObject* content = panel.GetChild(0);
    engine::GameObject* buyButton = content ? content->GetChild(1) : nullptr;
    if (!buyButton) throw engine::MissingReference("no buy button in " + panel.path());
    framework::ChildLabel(*buyButton).text = std::to_string(level.unlockCoins);
}

void NVO_LevelSelection::PurchaseWithCoins() {
    levelSelectionUI.notEnoughCoins->SetEnabled(false);
    PlaySound(soundProps.buyingBtnSFX);
    SaveData& save = SaveData::Instance();
    // The price is that of the level UnlockBtn remembered, so UnlockBtn has to come first.
    const std::int32_t price = specialLevelProps.at(static_cast<std::size_t>(lockedLevelIndex)).unlockCoins;
    // A refused payment leaves the panel open with the notice showing and EventsUnlocked
    // unchanged.
    if (!CoinBalance::Spend(price)) {
        levelSelectionUI.notEnoughCoins->SetEnabled(true);
        engine::Log::Info("Not Enough Coins");
        return;
    }
    SetShown(levelSelectionUI.unlockPanel, false);
    // Special levels open strictly in order: any purchase opens the first one still locked.
    save.EventsUnlocked += 1;
    Vibrate(Buzz::Purchase);
    CheckLevelStatus();
    // Paid coins and the new level must reach the file together, before the player can leave.
    NVO_SaveLoad::SaveProgress();
}

void NVO_LevelSelection::CancleBtn() {
    PlaySound(soundProps.defaultBtnSFX);
    SetShown(levelSelectionUI.unlockPanel, false);
}

void NVO_LevelSelection::ShowAds(std::int32_t id, const std::string& SceneName) {
    NVO_AdsManager::ShowInterstitial(id, SceneName);
}

void NVO_LevelSelection::SoundsInitialization() {
    // This scene's own music is in the list too if it carries the tag, so one entry is the normal
    // case and a second means music from elsewhere.
    const auto found = framework::FindGameObjectsWithTag("BgMusic");
    bgMusicReferences.assign(found.begin(), found.end());
    // Music already carried over from an earlier scene plays on; this scene's stays quiet.
    if (bgMusicReferences.size() > 1) return;
    if (!soundProps.bgMusic) {
        engine::Log::Info("BgMusic reference is not assigned");
        return;
    }
    PlaySound(soundProps.bgMusic);
    if (soundProps.sameBGMInNextScene) {
        engine::GameObject& music = soundProps.bgMusic->gameObject();
        // An existing controller is used again, so calling this twice does not add a second one;
        // switching it on covers one that was set up disabled.
        BgSoundController* keeper = music.GetComponent<BgSoundController>();
        if (!keeper) keeper = &music.AddComponent<BgSoundController>();
        keeper->SetEnabled(true);
    }
}
