#pragma once
// The on/off objects of the four settings: of each pair exactly one is shown.
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

struct Settings_Props {
    engine::Ref<engine::GameObject> soundOn, soundOff;
    engine::Ref<engine::GameObject> musicOn, musicOff;
    engine::Ref<engine::GameObject> vibrationOn, vibrationOff;
    engine::Ref<engine::GameObject> leftControlOn, leftControlOff;
    engine::Ref<engine::GameObject> rightControlOn, rightControlOff;
};
