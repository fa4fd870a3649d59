#pragma once
// The player's sound and music settings (isSound, isMusic of the progress record) applied to
// every audio source of the loaded scenes: music (a looping source) is muted while music is
// off, every other sound while sound is off. Each game scene carries one, which applies the
// settings from the scene's first frame; a settings screen applies them again after a change.
#include "platform/engine/behaviour.h"

class SoundSettings : public engine::Behaviour {
public:
    SoundSettings() { NoUpdateCalls(); }
    static void Apply();

protected:
    // Before the scene's sources wake (the scene places this first), so that music which
    // plays on waking starts muted when the record in memory says so.
    void Awake() override { Apply(); }
    // The first scene of a run wakes before anything has read the save file: it is read here,
    // before any other screen starts, so the settings hold from the first frame.
    void Start() override;
};
