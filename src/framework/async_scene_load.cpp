#include "framework/async_scene_load.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace framework {

namespace {
constexpr float kLoadedEnough = 0.9f;
}

std::string ProgressText(float progress) {
    if (progress >= kLoadedEnough) return "100%";
    // Single precision, as the engine reports it: 0.45 times 100 is 45 there.
    const float percent = progress * 100.0f;
    return std::to_string(static_cast<int>(std::floor(percent))) + "%";
}

engine::Routine LoadSceneWithProgress(std::string sceneName, LoadProgressView view) {
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    // A bad name gives no handle; the engine has said why.
    if (!operation) co_return;
    // The switch to the new scene waits until the full bar and "100%" have been on screen
    // for a frame: the progress reaches 0.9 at the end of a frame, and a switch allowed in
    // the frame that first writes "100%" would replace the scene before it is drawn.
    operation->allowSceneActivation = false;
    bool fullShown = false;
    while (!operation->isDone) {
        if (fullShown) operation->allowSceneActivation = true;
        const float progress = operation->progress;
        if (view.label) view.label->text = ProgressText(progress);
        if (view.bar) view.bar->SetFillAmount(progress);
        if (progress >= kLoadedEnough && view.bar) view.bar->SetFillAmount(1.0f);
        fullShown = progress >= kLoadedEnough;
        co_await engine::NextFrame();
    }
}

}  // namespace framework
