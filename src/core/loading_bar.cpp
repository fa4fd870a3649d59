#include "core/loading_bar.h"

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

engine::Routine LoadingBar::Run(engine::Ref<engine::Image> fillBar, engine::Ref<engine::Image> charfillbar,
                                std::string sceneName) {
    fillBar->SetFillAmount(0.0f);
    while (true) {
        const float shown = fillBar->fillAmount();
        // The image clamps at 1, so the frame that fills the bar only shows it full; the load
        // comes one frame later, whatever the frame time was.
        if (shown >= 1.0f) {
            engine::SceneManager::LoadScene(sceneName);
            co_return;
        }
        const float next = shown + engine::Time::deltaTime / kFillSeconds;
        fillBar->SetFillAmount(next);
        charfillbar->SetFillAmount(next);
        co_await engine::NextFrame();
    }
}
