#pragma once
// The framework main menu's panels, labels and pictures, set in the scene.
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

struct MainMenu_UI {
    engine::Ref<engine::Image> profileImg;
    engine::Ref<engine::Image> ReplaceableAvatar;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Text> profileName;
    // The label that shows what the player typed into the profile panel's name field.
    engine::Ref<engine::Text> inputName;
    engine::Ref<engine::Text> totalCoins;
    engine::Ref<engine::Text> loadProgressText;
    // Carries a button and an image; what it opens is up to the scene.
    engine::Ref<engine::GameObject> storeBtn;
    engine::Ref<engine::GameObject> HelpScreen;
    engine::Ref<engine::GameObject> profilePanel;
    engine::Ref<engine::GameObject> menuPanel;
    engine::Ref<engine::GameObject> ExitDialogue;
    engine::Ref<engine::GameObject> loadingPanel;
};
