#pragma once
// The game's first menu: reports the scene to analytics when it starts, leads on to another
// scene behind the loading bar, and opens the store, privacy-policy and cross-promotion
// addresses. It never touches the save file.
#include <string>

#include "core/cross_promotion_buttons.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

class MainMenu : public engine::Behaviour, public CrossPromotionButtons {
public:
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Image> charfillbar;

    // `str` names a scene of the build. The loading panel is expected to cover the menu's
    // buttons, since a second press would start a second bar.
    void Play(const std::string& str);
    void RateUs();
    void MoreGames();
    void PrivicyPolicy();

protected:
    void Start() override;

private:
    engine::Routine loadSelection(std::string str);
};
