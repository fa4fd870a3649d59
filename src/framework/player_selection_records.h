#pragma once
// The framework player selection's settings: sounds, labels and panels, the stat bars and
// one record per configured player.
#include <cstdint>
#include <string>

#include "framework/unlock_type.h"
#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

struct PlayerProperties {
    std::string playerName;
    // Stats on a scale of 0 to 100.
    std::int32_t playerHealth = 0;
    std::int32_t playerDamage = 0;
    std::int32_t playerRange = 0;
    // The player's model, shown while the player is on show.
    engine::Ref<engine::GameObject> playerObject;
    bool isLocked = false;
    UnlockType unlockType = UnlockType::none;
    std::int32_t unlockCoins = 0;
    // Refresh the saved name and stats from this record when the scene starts.
    bool updateNow = false;
};

struct PlayerStats {
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Image> healthFill;
    engine::Ref<engine::Image> damageFill;
    engine::Ref<engine::Image> rangeFill;
};

struct PlayerSelection_Sounds {
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> defaultBtnSFX;
    engine::Ref<engine::AudioSource> nextBtnSFX;
    engine::Ref<engine::AudioSource> backBtnSFX;
    engine::Ref<engine::AudioSource> selectionBtnSFX;
    engine::Ref<engine::AudioSource> purchasingSFX;
    bool sameBGMInNextScene = false;
};

struct PlayerSelectionUI {
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Image> profileImg;
    // The coin price tag; its first child holds the price label.
    engine::Ref<engine::Image> buyingCoinSlot;
    engine::Ref<engine::Image> loadingFillBar;
    engine::Ref<engine::Text> profileName;
    engine::Ref<engine::Text> requiredCoins;
    engine::Ref<engine::Text> loadProgressText;
    engine::Ref<engine::Text> totalCoins;
    engine::Ref<engine::Text> notEnoughCoins;
    engine::Ref<engine::GameObject> buyingPopup;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> loadingPanel;
};
