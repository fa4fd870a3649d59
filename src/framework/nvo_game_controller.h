#pragma once
// Runs one level of the framework gameplay: activates the chosen level and player, types
// the start instruction, counts the level's time down, pays the rewards when the level's
// own logic reports completion or failure, and leads on (retry, next level, menu) through
// a background load behind a loading screen. The level's logic raises `totalKills` and
// `objectivesAchieved` of the run-state record and calls LevelComplete or LevelFailed.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/gameplay_records.h"
#include "framework/scenes.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

class NVO_GameController : public engine::Behaviour {
public:
    GamePlay_Sounds soundProps;
    Gameplay_UI gameplay_UI;
    std::vector<Gameplay_PlayerProps> playerProps;
    std::vector<Gameplay_Level_Props> gameplay_Level_Props;
    // Takes level, player and texture from the three numbers below (counting from 1).
    bool isDebug = false;
    std::int32_t playLevel = 1;
    // While running: the zero-based index of the active player.
    std::int32_t currentPlayer = 1;
    std::int32_t currentTexture = 1;
    Scenes PreviousScene = Scenes::MySplashScreen;
    Scenes NextScene = Scenes::MySplashScreen;
    float GameWinDelay = 0.0f;
    float GameLooseDelay = 0.0f;
    std::int32_t SequenceID = 3;
    std::int32_t totalMinutes = 0;
    std::int32_t totalSeconds = 0;
    std::string levelTime;
    std::string _Minutes;
    std::string _Seconds;
    std::string _Zero = "0";
    std::string _Colon = " : ";
    bool timerPaused = false;
    std::int32_t currentLevel = 0;
    std::int32_t totalReward = 0;

    void SetTime();
    engine::Routine ShowStartInstruction();
    engine::Routine TimeManager();
    void SetInitialProps();
    void GamePlaySettings();
    void SetMaterials();
    void StartPlaying();
    // Completion and failure end the level: its countdown stops with them, so a level
    // that has ended cannot also run out of time.
    void LevelComplete();
    void LevelFailed();
    void CalculateRewardAmount();
    void DoubleYourReward();
    void ShowAds(std::int32_t id);
    void PauseGame();
    void ResumeGame();
    void RetryLevel();
    void NextLevel();
    void MainMenu();
    engine::Routine LoadScene(std::string levelName);
    void CheckLevelStatus() {}

protected:
    void Start() override;

private:
    Gameplay_Level_Props& level();
    // The active player's record, or none when the index is outside the players.
    Gameplay_PlayerProps* activePlayer();
    void StartCountdown();
    void StopCountdown();
    void HideActivePlayerControls();
    void ActivatePlayer(Gameplay_PlayerProps& player);
    void LeaveThrough(const std::string& sceneName, const std::string& eventName);
    engine::Routine CompletionSequence();
    engine::Routine FailureSequence();

    engine::RoutineId countdown_ = 0;
};
