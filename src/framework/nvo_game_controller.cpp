/*
 * Drives a level from the scene's start to the load that leaves it. Start copies the chosen level
 * and player from the GameManager record and then takes one of three ways: typing the instruction,
 * starting the countdown, or setting up level and player at once. The countdown runs as a routine
 * on real time and shares totalMinutes and totalSeconds with SetTime and the reward sum, so it has
 * to be stopped before rewards are worked out. Leaving goes through LeaveThrough, which shows the
 * loading panel and starts LoadScene.
 */
#include "framework/nvo_game_controller.h"

#include "ads/helper.h"
#include "ads/nvo_ads_manager.h"
#include "core/coin_balance.h"
#include "core/game_manager.h"
#include "core/save_data.h"
#include "framework/async_scene_load.h"
#include "framework/framework_support.h"
#include "platform/engine/engine.h"
#include "platform/widgets/mesh.h"
#include "platform/engine/time.h"

using framework::PlaySound;
using framework::SetShown;

namespace {
constexpr float kLetterSeconds = 0.01f;
constexpr float kTickSeconds = 1.0f;
constexpr float kLoadDelaySeconds = 1.0f;
}  // namespace

void NVO_GameController::Start() {
    framework::ResumeTimeAndAudio();
    GameManager& run = GameManager::Instance();
    run.totalKills = 0;
    run.objectivesAchieved = 0;
    run.stopPlaying = false;
    run.showStats = false;
    SetShown(gameplay_UI.pauseBtn, false);
    CoinBalance::LoadOnce();
    // The debug numbers count from 1 and the record from 0, so playLevel 3 gives selectedLevel 2.
    // They go into the record, not just the members, because NextLevel and SetMaterials read it
    // there.
    if (isDebug) {
        run.selectedLevel = playLevel - 1;
        run.selectedPlayer = currentPlayer - 1;
        run.selectedTexture = currentTexture - 1;
    }
    currentLevel = run.selectedLevel;
    currentPlayer = run.selectedPlayer;
    gameplay_UI.gameLevel->text = std::to_string(currentLevel + 1);
    CoinBalance::Follow(gameplay_UI.totalCoins, this);
    if (!gameplay_Level_Props.empty()) {
        const Gameplay_Level_Props& current = level();
        totalMinutes = current.timeInSeconds / 60;
        totalSeconds = current.timeInSeconds % 60;
        SetTime();
        // Only a level without instruction and timer is set up here; the others are the
        // level's own logic's to set up when its play begins.
        if (current.showInstruction) StartRoutine(ShowStartInstruction());
        else if (current.isTimeBased) StartCountdown();
        else SetInitialProps();
        if (!current.isTimeBased)
            if (engine::GameObject* display = gameplay_UI.levelTime->gameObject().parent()) display->SetActive(false);
    }
    GamePlaySettings();
    framework::ReportEvent("gameplay_" + std::to_string(currentLevel + 1) + "_started", "started");
}

// A level index outside the list throws here; a negative one turns into a huge unsigned number and
// is caught by the same bounds check.
Gameplay_Level_Props& NVO_GameController::level() { return gameplay_Level_Props.at(static_cast<std::size_t>(currentLevel)); }

Gameplay_PlayerProps* NVO_GameController::activePlayer() {
    if (currentPlayer < 0 || static_cast<std::size_t>(currentPlayer) >= playerProps.size()) return nullptr;
    return &playerProps[static_cast<std::size_t>(currentPlayer)];
}

void NVO_GameController::SetTime() {
    // A minute is broken into 60 seconds as soon as the seconds reach zero: 2 and 0 become 1 and
    // 60. The total stays 120, and TimeManager can take off the next second without going below
    // zero.
    if (totalSeconds == 0 && totalMinutes >= 1) {
        totalMinutes -= 1;
        totalSeconds = 60;
    }
    _Minutes = (totalMinutes <= 9 ? _Zero : "") + std::to_string(totalMinutes);
    if (totalSeconds == 60) _Seconds = _Zero + _Zero;
    else _Seconds = (totalSeconds <= 9 ? _Zero : "") + std::to_string(totalSeconds);
    levelTime = _Minutes + _Colon + _Seconds;
    gameplay_UI.levelTime->text = levelTime;
}

// Stops the game's clock while the text is typed, which is why the letters wait on real time;
// StartPlaying sets the clock going again.
engine::Routine NVO_GameController::ShowStartInstruction() {
    engine::Time::timeScale = 0.0f;
    SetShown(gameplay_UI.instructionPanel, true);
    gameplay_UI.startInstruction->text.clear();
    const std::string instruction = level().levelInstruction;
    for (std::size_t at = 0; at < instruction.size();) {
        const std::size_t length = framework::NextCharacterLength(instruction, at);
        gameplay_UI.startInstruction->text += instruction.substr(at, length);
        at += length;
        co_await engine::WaitRealtime(kLetterSeconds);
    }
}

void NVO_GameController::StartCountdown() { countdown_ = StartRoutine(TimeManager()); }

void NVO_GameController::StopCountdown() {
    if (countdown_ != 0) StopRoutine(countdown_);
    countdown_ = 0;
}

engine::Routine NVO_GameController::TimeManager() {
    GameManager& run = GameManager::Instance();
    while (totalMinutes > 0 || totalSeconds > 0) {
        if (run.showStats) break;
        co_await engine::WaitRealtime(kTickSeconds);
        // Real-time waits go on while timeScale is 0, so pausing needs this flag; a tick that ends
        // during a pause is not counted.
        if (!timerPaused) {
            PlaySound(soundProps.countDownSFX);
            totalSeconds -= 1;
            SetTime();
        }
    }
    if (totalMinutes <= 0 && totalSeconds <= 0 && level().failOnTimeUp) {
        run.showStats = true;
        // LevelFailed stops the countdown, which is this very routine, so it has to stay the last
        // step.
        LevelFailed();
    }
}

// The levels and players not chosen are destroyed, not hidden, so another choice needs the scene
// loaded afresh.
void NVO_GameController::SetInitialProps() {
    SetShown(gameplay_UI.pauseBtn, true);
    for (std::size_t i = 0; i < gameplay_Level_Props.size(); ++i) {
        const auto& levelObject = gameplay_Level_Props[i].gameLevel;
        if (!levelObject) continue;
        if (static_cast<std::int64_t>(i) == currentLevel) levelObject->SetActive(true);
        else engine::Destroy(levelObject.get());
    }
    for (std::size_t i = 0; i < playerProps.size(); ++i) {
        if (static_cast<std::int64_t>(i) == currentPlayer) ActivatePlayer(playerProps[i]);
        else if (playerProps[i].player) engine::Destroy(playerProps[i].player.get());
    }
}

// Camera, controls and spawn point may be absent, but the player object must be set. It is moved
// to the spawn point before it is switched on, so it does not start at its old place.
void NVO_GameController::ActivatePlayer(Gameplay_PlayerProps& player) {
    if (player.playerCamera) {
        player.playerCamera->SetActive(true);
        if (auto* camera = player.playerCamera->GetComponentInChildren<engine::Camera>(true)) camera->SetEnabled(true);
    }
    SetShown(player.playerControls, true);
    engine::GameObject& model = *player.player;
    if (const auto& spawn = level().spawnPoint) {
        model.transform.SetPosition(spawn->transform.position());
        model.transform.SetEulerAngles(spawn->transform.eulerAngles());
    }
    model.SetActive(true);
    if (!player.playerTextures.empty()) SetMaterials();
}

void NVO_GameController::GamePlaySettings() {
    framework::ApplySoundSettings(soundProps.bgMusic, {&soundProps.countDownSFX, &soundProps.defaultBtnSFX,
                                                       &soundProps.gameCompleteSFX, &soundProps.loseSFX, &soundProps.winSFX});
}

void NVO_GameController::SetMaterials() {
    Gameplay_PlayerProps& player = playerProps.at(static_cast<std::size_t>(currentPlayer));
    // An index past the player's textures throws in at; ActivatePlayer comes here only with a list
    // that is not empty.
    const auto texture = static_cast<std::size_t>(GameManager::Instance().selectedTexture);
    Helper::SetTextures(*player.player, player.playerTextures.at(texture));
}

// On a timed level every call starts a countdown, so call it once, when the instruction has been
// read.
void NVO_GameController::StartPlaying() {
    engine::Time::timeScale = 1.0f;
    SetShown(gameplay_UI.instructionPanel, false);
    if (level().isTimeBased) StartCountdown();
}

void NVO_GameController::ShowAds(std::int32_t id) {
    NVO_AdsManager::ShowInterstitial(id, "Game Play - Level : " + std::to_string(currentLevel + 1));
}

void NVO_GameController::PauseGame() {
    // A second press without resuming lets the countdown run again.
    timerPaused = !timerPaused;
    ShowAds(SequenceID);
    engine::Time::timeScale = 0.0f;
    engine::AudioListener::pause = true;
    SetShown(gameplay_UI.pausePanel, true);
}

void NVO_GameController::ResumeGame() {
    engine::Time::timeScale = 1.0f;
    engine::AudioListener::pause = false;
    SetShown(gameplay_UI.pausePanel, false);
    timerPaused = !timerPaused;
}

void NVO_GameController::RetryLevel() {
    LeaveThrough(engine::SceneManager::GetActiveScene().name(), "gameplay_to_replay_level");
}

void NVO_GameController::NextLevel() {
    GameManager& run = GameManager::Instance();
    // Stops at the last level: with five levels index 3 moves to 4 and 4 stays. The size is made
    // signed first, so an empty list gives -1 instead of wrapping round.
    if (run.selectedLevel < static_cast<std::int64_t>(gameplay_Level_Props.size()) - 1) run.selectedLevel += 1;
    LeaveThrough(SceneName(NextScene), "gameplay_to_next_level");
}

void NVO_GameController::MainMenu() { LeaveThrough(SceneName(PreviousScene), "gameplay_to_main_menu"); }

void NVO_GameController::LeaveThrough(const std::string& sceneName, const std::string& eventName) {
    SetShown(gameplay_UI.loadingPanel, true);
    StartRoutine(LoadScene(sceneName));
    framework::ReportEvent(eventName, "completed");
}

// Takes the name by value because the routine outlives the callers' temporary strings.
engine::Routine NVO_GameController::LoadScene(std::string levelName) {
    SetShown(gameplay_UI.pausePanel, false);
    SetShown(gameplay_UI.levelCompletePanel, false);
    SetShown(gameplay_UI.levelFailPanel, false);
    SetShown(gameplay_UI.gameCompletePanel, false);
    // Real time, since the level's end has stopped the game's clock.
    co_await engine::WaitRealtime(kLoadDelaySeconds);
    // Named, not a temporary: see NVO_PlayerSelection::LoadNextScene.
    const framework::LoadProgressView view{gameplay_UI.loadProgressText, gameplay_UI.loadingBarFill};
    co_await framework::LoadSceneWithProgress(std::move(levelName), view);
}
