#pragma once
// The framework gameplay's settings: its sounds, its panels and labels, one record per
// selectable player and one per level.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"

struct GamePlay_Sounds {
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> defaultBtnSFX;
    engine::Ref<engine::AudioSource> winSFX;
    engine::Ref<engine::AudioSource> loseSFX;
    engine::Ref<engine::AudioSource> gameCompleteSFX;
    engine::Ref<engine::AudioSource> countDownSFX;
};

struct Gameplay_UI {
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> levelCompletePanel;
    engine::Ref<engine::GameObject> gameCompletePanel;
    engine::Ref<engine::GameObject> levelFailPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> instructionPanel;
    engine::Ref<engine::GameObject> pauseBtn;
    engine::Ref<engine::Text> gameLevel;
    // Its parent object is the timer display.
    engine::Ref<engine::Text> levelTime;
    engine::Ref<engine::Text> totalCoins;
    // Left to the level's own logic; the controller never writes it.
    engine::Ref<engine::Text> totalKills;
    engine::Ref<engine::Text> startInstruction;
    engine::Ref<engine::Text> loadProgressText;
    engine::Ref<engine::Text> levelCompleteCoins;
    engine::Ref<engine::Text> levelFailedCoins;
    engine::Ref<engine::Text> gameCompleteCoins;
    engine::Ref<engine::Image> loadingBarFill;
};

struct Gameplay_Level_Props {
    engine::Ref<engine::GameObject> gameLevel;
    // Where the player is placed: its world position and rotation.
    engine::Ref<engine::GameObject> spawnPoint;
    std::int32_t winReward = 0;
    std::int32_t loseReward = 0;
    bool isKillingIncluded = false;
    std::int32_t targetsToKill = 0;
    std::int32_t perKillReward = 0;
    bool isObjecttiveIncluded = false;
    std::int32_t totalObjectives = 0;
    std::int32_t perObjectiveReward = 0;
    bool isTimeBased = false;
    std::int32_t timeInSeconds = 0;
    // Paid in proportion to the share of the level's time still left.
    std::int32_t timeReward = 0;
    bool failOnTimeUp = false;
    bool showInstruction = false;
    std::string levelInstruction;
};

struct Gameplay_PlayerProps {
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerControls;
    // Holds a camera.
    engine::Ref<engine::GameObject> playerCamera;
    std::vector<engine::Texture> playerTextures;
};
