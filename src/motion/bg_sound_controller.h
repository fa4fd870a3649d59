#pragma once
// Keeps the background music across scenes: the first keeper keeps its scene object alive
// through scene loads, and any later one removes its own object.
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class BgSoundController : public engine::Behaviour {
public:
    static inline engine::Ref<BgSoundController> instance;

    // The recorded keeper, or none; it neither searches nor creates.
    static BgSoundController* Instance();

protected:
    void Awake() override;
    void Start() override;
};
