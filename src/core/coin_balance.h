#pragma once
// The coin balance and its one owner: every payment and every price goes through here, kept
// within what the record holds, and each change is told to whoever follows it (the coin
// labels). The balance itself lives in the progress record (SaveData::Coins), which the save
// file keeps; the callers save as they always have.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

class CoinBalance {
public:
    CoinBalance() = delete;

    static std::int32_t Coins();
    // Takes `price` when the balance holds it; false, and nothing taken, when it does not.
    static bool Spend(std::int64_t price);
    // Adds `amount` (a negative one takes), stopping at either end of what the record holds.
    static void Earn(std::int64_t amount);
    // Raised after every change the balance makes.
    static engine::Event<>& Changed();

    // The run's one read of the save file: the first screen that needs progress loads it,
    // later ones trust the record in memory.
    static void LoadOnce();

    // Shows the balance on `label` now and after every change, for as long as `owner` lives.
    static void Follow(const engine::Ref<engine::Text>& label, const engine::Object* owner);
};
