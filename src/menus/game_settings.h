#pragma once
// The game's own settings panel: sound, music and vibration, the same settings of the
// progress record as the framework's, shown by on/off pairs (one of each pair shows), changed
// at once in every loaded scene and saved after each change. Being the main menu's first
// piece that saves, it reads the save file at its start if no screen of the run has yet.
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class GameSettings : public engine::Behaviour {
public:
    GameSettings() { NoUpdateCalls(); }

    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff;

    void ShowSettings();
    void HideSettings();
    void AdjustSound();
    void AdjustMusic();
    void AdjustVibration();
    // Shows the pairs as the record holds them.
    void ShowState();
    // After the record changed: the sources follow it, the pairs show it, the file keeps it.
    void Changed();

protected:
    // The settings shown and saved here are the save file's: the first screen of a run to
    // need them reads it, as every screen that saves does.
    void Start() override;
};
