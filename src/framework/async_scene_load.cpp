#include "framework/async_scene_load.h"

#include <cmath>

#include "platform/engine.h"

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
    while (!operation->isDone) {
        const float progress = operation->progress;
        if (view.label) view.label->text = ProgressText(progress);
        if (view.bar && view.barFollowsProgress) view.bar->SetFillAmount(progress);
        if (progress >= kLoadedEnough && view.bar) view.bar->SetFillAmount(1.0f);
        co_await engine::NextFrame();
    }
}

}  // namespace framework
