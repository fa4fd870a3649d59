/*
 * Keeps one notice as the shared instance and hides its panel by a timer that each new text
 * restarts.
 */
#include "core/screen_notice.h"

#include "platform/engine/engine.h"

void ScreenNotice::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ScreenNotice::Show(const std::string& text) {
    if (Instance) Instance->Display(text);
}

void ScreenNotice::Display(const std::string& text) {
    if (message) message->text = text;
    if (panel) panel->SetActive(true);
    // An earlier timer left running would cut the new text short: shown 2 seconds later, it would
    // vanish after 0.5.
    if (hiding_) StopRoutine(hiding_);
    hiding_ = StartRoutine(HideLater());
}

engine::Routine ScreenNotice::HideLater() {
    co_await engine::WaitRealtime(kSeconds);
    hiding_ = 0;
    if (panel) panel->SetActive(false);
}
