/*
 * Start sets up the screen and launches independent routines: one waits out `waitTime` and loads
 * the next scene, the other steers the fades of the picture. Update advances the loading bar
 * separately, so neither the bar nor the fades hold back the load. The fade routines share
 * `maxAlpha` and the sign of `alphaDifference`: BlinkManager sets the direction, BlinkEffect moves
 * the opacity by it. Start has to work out the two fade times before BlinkManager runs, because
 * both are read from the fields.
 */
#include "framework/nvo_splash_screen.h"

#include <algorithm>

#include "ads/ad_services.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "framework/framework_support.h"
#include "motion/bg_sound_controller.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/files/log.h"
#include "platform/engine/time.h"

namespace {
constexpr int kLoopedFades = 100;
}

void NVO_SplashScreen::Start() {
    SendSceneDesignEvent();
    engine::Application::sleepTimeout = engine::Application::NeverSleep;
    framework::ResumeTimeAndAudio();
    // Update adds to the bar's own fill, so the bar has to begin empty to take the whole
    // `waitTime`.
    if (splashProps.fillBar) splashProps.fillBar->SetFillAmount(0.0f);
    if (splashProps.playBgMusic && splashProps.bgMusic) StartMusic();
    // Worked out once, while `alphaDifference` is still positive; later sign changes don't touch
    // it. With `blinkSpeed` 0 a step lasts 0.045 s; with 2.23 it lasts 0.035 s. The speed has to
    // stay below 10.035 for the delay to stay above zero.
    splashDelay = alphaDifference * 3.0f - splashProps.blinkSpeed / 223.0f;
    // The manager's wait per fade. At speed 0 it is 0.045 * 76 = 3.42 s; at 2.23 it is 0.035 * 86
    // = 3.01 s, while the 76 steps themselves need 2.66 s, which leaves a short hold.
    fadeInterval = splashDelay * (maxValue + splashProps.blinkSpeed / 223.0f * 1000.0f);
    if (!GameManager::Instance().Initialized) InitializeGame();
    if (splashProps.canBlink) {
        if (splashProps.splashImage) StartRoutine(BlinkManager());
        else engine::Log::Info("No splash image reference is assigned to blink");
    }
    StartRoutine(LoadNextScene());
    loadNow = true;
}

// The splash reports itself to the analytics client directly, not through the wrapper.
void NVO_SplashScreen::SendSceneDesignEvent() {
    // Scene name and build index are joined directly, as in "Scene:MySplashScreen0".
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    AdServices::Analytics().NewDesignEvent("Scene:" + scene.name() + std::to_string(scene.buildIndex()));
}

void NVO_SplashScreen::StartMusic() {
    engine::AudioSource& music = *splashProps.bgMusic;
    music.Play();
    if (!splashProps.sameBGMInNextScene) return;
    // An existing controller is reused, so the music object doesn't get a second one, and it is
    // switched on in case it was disabled.
    BgSoundController* keeper = music.gameObject().GetComponent<BgSoundController>();
    if (!keeper) keeper = &music.gameObject().AddComponent<BgSoundController>();
    keeper->SetEnabled(true);
}

void NVO_SplashScreen::InitializeGame() {
    NVO_SaveLoad::LoadProgress();
    // Set so that a later start in the same run skips the load.
    GameManager::Instance().Initialized = true;
}

void NVO_SplashScreen::Update() {
    if (!loadNow || !splashProps.fillBar) return;
    // Each frame adds its share of the wait: with `waitTime` 4 s, a frame of 0.02 s adds 0.005.
    // The second bar copies the value rather than counting by itself.
    const float amount = splashProps.fillBar->fillAmount() + engine::Time::deltaTime / splashProps.waitTime;
    splashProps.fillBar->SetFillAmount(amount);
    if (splashProps.charFillBar) splashProps.charFillBar->SetFillAmount(amount);
    // A full bar ends the updates' work and also turns UpdatePace from Moves to Follows.
    if (splashProps.fillBar->fillAmount() >= 1.0f) loadNow = false;
}

engine::Routine NVO_SplashScreen::LoadNextScene() {
    co_await engine::Wait(splashProps.waitTime);
    engine::SceneManager::LoadScene(SceneName(splashProps.nextScene));
}

engine::Routine NVO_SplashScreen::BlinkEffect() {
    for (int step = 0; step < maxValue; ++step) {
        // 76 steps of 0.015 move the opacity by 1.14, so a fade from 1 ends at about -0.14 and the
        // picture is fully clear from step 67 on.
        maxAlpha -= alphaDifference;
        // The opacity runs past the ends on purpose; the picture shows it clamped.
        splashProps.splashImage->color = engine::Color{1.0f, 1.0f, 1.0f, std::clamp(maxAlpha, 0.0f, 1.0f)};
        co_await engine::Wait(splashDelay);
    }
}

engine::Routine NVO_SplashScreen::Fade() {
    StartRoutine(BlinkEffect());
    co_await engine::Wait(fadeInterval);
}

engine::Routine NVO_SplashScreen::BlinkManager() {
    switch (splashProps.blinkType) {
        case BlinkType::onlyOnce:
            co_await Fade();
            // The way back starts from about -0.14 and so ends at about 1 again, without a reset.
            alphaDifference = -alphaDifference;
            StartRoutine(BlinkEffect());
            break;
        case BlinkType::inLoop: {
            int counter = 0;
            co_await Fade();
            while (true) {
                // Each fade in the loop starts from an exact end, so the 1.14 travelled by a fade
                // doesn't add up over the rounds.
                maxAlpha = 0.0f;
                alphaDifference = -alphaDifference;
                co_await Fade();
                maxAlpha = 1.0f;
                alphaDifference = -alphaDifference;
                // Counted after a fade in, so the loop stops after 100 fades out and 100 in, with
                // the picture opaque.
                if (++counter == kLoopedFades) break;
                co_await Fade();
            }
            break;
        }
    }
}
