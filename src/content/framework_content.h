#pragma once
// The pieces the framework's scenes share, and each scene's builder.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "content/content_builder.h"
#include "platform/audio/audio.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/widgets/text.h"

namespace content {

// The gate in front of the framework's chain; the chain starts here.
inline constexpr const char* kFrameworkConsentScene = "MyConsentScreen";

// The scene's background music, named after the controllers' field: it starts as the scene
// wakes and loops.
engine::AudioSource& FrameworkMusic(engine::GameObject& parent, const std::string& clip);
// The sounds of the two selection screens, whose records differ only in the purchase sound.
template <class Sounds>
void SelectionSounds(engine::GameObject& root, Sounds& sounds, engine::Ref<engine::AudioSource> Sounds::*purchase,
                     const std::string& purchaseName) {
    engine::GameObject& audio = Group(root, "Audio");
    sounds.bgMusic = &FrameworkMusic(audio, "music_menu");
    sounds.defaultBtnSFX = &Sound(audio, "defaultBtnSFX", "click");
    sounds.nextBtnSFX = &Sound(audio, "nextBtnSFX", "click_play");
    sounds.backBtnSFX = &Sound(audio, "backBtnSFX", "click_back");
    sounds.selectionBtnSFX = &Sound(audio, "selectionBtnSFX", "swipe");
    sounds.*purchase = &Sound(audio, purchaseName, "purchase");
}

// A press that first plays `sound` (unless the player switched sounds off), then acts.
std::function<void()> WithSound(engine::Ref<engine::AudioSource> sound, std::function<void()> action);
// The coin display: a frame with the coin and the balance label "totalCoins".
engine::Text& CoinDisplay(engine::GameObject& parent, glm::vec2 at);

// The framework's loading screen: hidden, over everything, with a bar and a progress label.
struct FrameworkLoading {
    engine::GameObject* panel;
    engine::Image* bar;
    engine::Text* progress;
};
FrameworkLoading FrameworkLoadingScreen(engine::GameObject& parent, const std::string& barName,
                                        const std::string& progressName);

// A hidden full-screen panel with a window; the window is the panel's first child.
engine::GameObject& FrameworkPanel(engine::GameObject& parent, const std::string& name, glm::vec2 windowSize);

void BuildFrameworkConsent(engine::Scene& scene);
void BuildFrameworkSplash(engine::Scene& scene);
void BuildFrameworkMainMenu(engine::Scene& scene);
void BuildFrameworkPlayerSelection(engine::Scene& scene);
void BuildFrameworkLevelSelection(engine::Scene& scene);
void BuildFrameworkGameplay(engine::Scene& scene);

}  // namespace content
