#pragma once
// The framework's splash screen: reads the progress, starts the music, fades the splash
// picture out and in, fills the loading bar over `waitTime` and then loads the next scene,
// whether or not the fades have finished.
#include "framework/splash_properties.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

class NVO_SplashScreen : public engine::Behaviour {
public:
    SplashProperties splashProps;
    float maxAlpha = 1.0f;
    float alphaDifference = 0.015f;
    float splashDelay = 0.0f;
    float fadeInterval = 0.0f;
    float maxValue = 76.0f;
    bool loadNow = false;

    void InitializeGame();
    // One fade: `maxValue` steps of `alphaDifference`, `splashDelay` apart.
    engine::Routine BlinkEffect();
    engine::Routine BlinkManager();
    engine::Routine LoadNextScene();

protected:
    void Start() override;
    void Update() override;
    Pace UpdatePace() const override { return loadNow ? Pace::Moves : Pace::Follows; }

private:
    void SendSceneDesignEvent();
    void StartMusic();
    // Each fade runs on its own; the manager only waits for the time it should take.
    engine::Routine Fade();
};
