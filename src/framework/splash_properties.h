#pragma once
// The framework splash screen's settings.
#include "framework/scenes.h"
#include "platform/audio/audio.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"

enum class BlinkType {
    onlyOnce = 0,  // fade out and back in, once
    inLoop = 1,    // fade out and in a hundred times
};

struct SplashProperties {
    engine::Ref<engine::Image> splashImage;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Image> charFillBar;
    bool canBlink = false;
    BlinkType blinkType = BlinkType::onlyOnce;
    float blinkSpeed = 0.0f;
    float blinkDuration = 0.0f;
    // Seconds before the next scene loads, and the time the bar takes to fill.
    float waitTime = 0.0f;
    Scenes nextScene = Scenes::MySplashScreen;
    bool playBgMusic = false;
    engine::Ref<engine::AudioSource> bgMusic;
    bool sameBGMInNextScene = false;
};
