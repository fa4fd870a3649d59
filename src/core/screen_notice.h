#pragma once
// A short line of text over the screen for a moment, such as what became of a button that
// leads out of the game (the page is being opened, or why it cannot be). One notice serves
// the whole run: it sits on an object that survives scene loads and is drawn over every
// scene; a copy that a later scene brings removes itself.
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/widgets/text.h"

class ScreenNotice : public engine::Behaviour {
public:
    // Real seconds, so that a notice also goes while the game's time stands still.
    static constexpr double kSeconds = 2.5;

    static inline engine::Ref<ScreenNotice> Instance;
    // The backing shown with the text; the scene makes it hidden, and it is hidden again
    // between notices.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> message;

    // Shows `text` for kSeconds; a newer notice replaces one still showing. Without a notice
    // in the run nothing is shown.
    static void Show(const std::string& text);

protected:
    void Awake() override;

private:
    void Display(const std::string& text);
    engine::Routine HideLater();
    engine::RoutineId hiding_ = 0;
};
