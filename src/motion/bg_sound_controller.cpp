#include "motion/bg_sound_controller.h"

#include "platform/engine/game_object.h"

BgSoundController* BgSoundController::Instance() {
    BgSoundController* keeper = instance.get();
    return (keeper && !keeper->gameObject().destroyed()) ? keeper : nullptr;
}

void BgSoundController::Awake() {
    BgSoundController* keeper = Instance();
    if (keeper && keeper != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void BgSoundController::Start() {
    // The move out of the scene waits for Start: taking a root out of a scene while the
    // scene's objects are being woken would leave the root after it asleep.
    if (Instance() == this) engine::DontDestroyOnLoad(gameObject());
}
