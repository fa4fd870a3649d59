#pragma once
// The player's sound and music settings (isSound, isMusic of the progress record) applied to
// every audio source of the loaded scenes: music (a looping source) is muted while music is
// off, every other sound while sound is off. Each game scene carries one, which applies the
// settings as the scene starts; a settings screen applies them again after a change.
#include "platform/engine/behaviour.h"

class SoundSettings : public engine::Behaviour {
public:
    SoundSettings() { NoUpdateCalls(); }
    static void Apply();

protected:
    void Start() override { Apply(); }
};
