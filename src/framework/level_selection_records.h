#pragma once
// The framework level selection's settings: its sounds, its panels and labels, and one
// record per normal and per special level button.
#include <cstdint>

#include "framework/unlock_type.h"
#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"

struct LevelSelection_Sounds {
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> defaultBtnSFX;
    engine::Ref<engine::AudioSource> nextBtnSFX;
    engine::Ref<engine::AudioSource> backBtnSFX;
    engine::Ref<engine::AudioSource> selectionBtnSFX;
    engine::Ref<engine::AudioSource> buyingBtnSFX;
    // The music is to carry on into the next scene.
    bool sameBGMInNextScene = false;
};

struct LevelSelectionUI {
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> normalLevelPanel;
    engine::Ref<engine::GameObject> specialLevelPanel;
    engine::Ref<engine::GameObject> unlockPanel;
    engine::Ref<engine::GameObject> eventsBtn;
    engine::Ref<engine::GameObject> levelsBtn;
    engine::Sprite defaultImage;
    engine::Sprite lockedImage;
    engine::Ref<engine::Text> loadProgressText;
    // Its parent object is the coin display.
    engine::Ref<engine::Text> totalCoins;
    engine::Ref<engine::Text> notEnoughCoins;
    engine::Ref<engine::Image> barFill;
};

// The button's picture is the level's background; its first child holds the level number.
struct NormalLevelProperties {
    engine::Ref<engine::Button> gamelLevel;
};

// The button's first child is the lock overlay, the overlay's first child the coin tag, and
// the tag's first child the price label.
struct SpecialLevelProperties {
    engine::Ref<engine::Button> gamelLevel;
    bool isLocked = false;
    UnlockType unlockType = UnlockType::none;
    std::int32_t unlockCoins = 0;
};
