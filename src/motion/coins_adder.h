#pragma once
// Pays coins into the progress record while counting them up on screen: a requester sets
// `addCoins` and raises `addNow`; on the next frame the count adds the amount in
// `doItrations` equal steps 0.1 real seconds apart, with a sound and an animation, and saves
// progress at the end.
#include <cstdint>

#include "platform/audio/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/widgets/text.h"

class CoinsAdder : public engine::Behaviour {
public:
    engine::Ref<engine::Text> coins;
    int totalCoins = 0;
    int addCoins = 0;
    int doItrations = 10;
    bool addNow = false;
    bool resetNow = false;
    engine::Ref<engine::AudioSource> coinSound;
    engine::Ref<engine::GameObject> coinsAnim;

protected:
    void Start() override;
    void Update() override;
    Pace UpdatePace() const override { return addNow || resetNow ? Pace::Moves : Pace::Follows; }

private:
    engine::Routine CoinsAddition();
    void AddToTotals(std::int64_t amount);
    void ShowTotal();

    // What the count will have paid in at its end.
    std::int32_t finalTotal_ = 0;
};
