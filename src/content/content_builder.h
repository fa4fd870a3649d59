#pragma once
// The small kit every game scene is put together with: groups, pictures, labels, buttons,
// sounds, full-screen panels, scroll strips and the loading screen. Positions and sizes are
// canvas units (1080 x 1920, origin at the centre, y up), relative to the parent.
#include <array>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/scene.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"

namespace content {

inline constexpr glm::vec2 kCanvasSize{1080.0f, 1920.0f};

// An object that only places and groups its children.
engine::GameObject& Group(engine::GameObject& parent, const std::string& name, glm::vec2 at = {0.0f, 0.0f});
// A picture; it lets presses through unless `catchesPresses`.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const engine::Sprite& sprite, bool catchesPresses = false);
engine::Text& Label(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                    const std::string& text, int fontSize = 44);
// What a control of this name is to the keys: the game's ways back (screens' and overlays')
// and each screen's main control.
engine::FocusRole FocusRoleOf(const std::string& name);
// A pressable picture whose press runs `action`; the listener goes when `owner` goes. Its
// focus role follows its name (FocusRoleOf).
engine::Button& PressButton(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                            const engine::Sprite& sprite, std::function<void()> action, const engine::Object* owner,
                            const std::string& caption = "");
// The caption PressButton gave `button`, drawn at `fontSize`: a screen's main control reads as
// large as its pill carries below the gloss.
engine::Button& CaptionSize(engine::Button& button, int fontSize);
// Fits a pill button's caption inside its round ends and its rims (see the source).
engine::Button& CaptionOffEnds(engine::Button& pill);
// The same for a pill whose picture carries an icon in its left end: the caption keeps to the
// middle, as far from the right end as the icon reaches from the left.
engine::Button& CaptionClearOfIcon(engine::Button& pill);
// A full-screen picture that catches every press, so nothing beneath it can be pressed.
engine::Image& Screen(engine::GameObject& parent, const std::string& name, const engine::Sprite& sprite);
engine::AudioSource& Sound(engine::GameObject& parent, const std::string& name, const std::string& clip);
engine::AudioSource& Music(engine::Scene& scene, const std::string& clip);

// A message panel over the whole screen, hidden, with a button that hides it again.
engine::GameObject& MessagePanel(engine::GameObject& parent, const std::string& name, const std::string& message,
                                 const std::string& closeButtonName);

// A strip that scrolls its children: the viewport `viewName` and inside it `contentName`,
// whose children are the strip's entries laid out from the start of the strip.
struct Strip {
    engine::ScrollView* view;
    engine::GameObject* content;
};
Strip ScrollStrip(engine::GameObject& parent, const std::string& viewName, const std::string& contentName, glm::vec2 at,
                  glm::vec2 size);
// Where entry `index` of a horizontal strip stands, `pitch` apart, the first one at the start.
glm::vec2 StripSlot(const Strip& strip, int index, float pitch);
// Moves the content so that its first entry rests at the start of the viewport.
void RestAtStart(const Strip& strip, float entryWidth);

// The loading screen: a hidden full-screen panel with the bar and the character bar.
struct LoadingScreenParts {
    engine::GameObject* panel;
    engine::Image* fillBar;
    engine::Image* charfillbar;
};
LoadingScreenParts LoadingScreen(engine::GameObject& parent, const std::string& panelName);

// The run-wide services that must exist before any controller of the scene wakes: the
// analytics wrapper and the ad manager, as the first roots of the scene. A scene loaded
// later keeps the first ones and its own copies remove themselves.
// They include the run's one notice line (core/screen_notice.h), on `noticeBacking`, or on
// the game's dialog picture.
void PlaceGameServices(engine::Scene& scene);
void PlaceGameServices(engine::Scene& scene, const engine::Sprite& noticeBacking);

// The presses of the seven cross-promotion buttons of a screen, slot 1 first.
using CrossPromotionActions = std::array<std::function<void()>, 7>;
template <class Screen>
CrossPromotionActions CrossPromotionOf(Screen& screen) {
    return {[&screen] { screen.CP1(); }, [&screen] { screen.CP2(); }, [&screen] { screen.CP3(); },
            [&screen] { screen.CP4(); }, [&screen] { screen.CP5(); }, [&screen] { screen.CP6(); },
            [&screen] { screen.CP7(); }};
}
// The seven cross-promotion buttons CP1 to CP7 in a row, or, where a row would be too narrow
// for a finger, in two (`perRow` of them in the first, the rest below).
engine::GameObject& CrossPromotionRow(engine::GameObject& parent, glm::vec2 at, const CrossPromotionActions& actions,
                                      const engine::Object* owner, int perRow = 7);

}  // namespace content
