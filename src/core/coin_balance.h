#pragma once
// The coin balance and its one owner: every payment and every price goes through here, kept
// within what the record holds, and each change is told to whoever follows it (the coin
// labels). The balance itself lives in the progress record (SaveData::Coins), which the save
// file keeps; the callers save as they always have.
#include <cstdint>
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
    // The balance an Earn of `amount` would leave, within the same limits.
    static std::int32_t After(std::int64_t amount);
    // Raised after every change the balance makes.
    static engine::Event<>& Changed();
    // The record was put back as a whole (a reset of the progress): the followers show it.
    static void Replaced();

    // The run's one read of the save file: the first screen that needs progress loads it,
    // later ones trust the record in memory.
    static void LoadOnce();

    // How a label writes a balance.
    using Format = std::string (*)(std::int32_t coins);
    static std::string Decimal(std::int32_t coins);

    // Shows the balance on `label` now, as `first` writes it, and after every change as `each`
    // writes it, for as long as `owner` lives. (The framework's screens open with "000" for an
    // empty purse and show "0" once a purchase has emptied it.)
    static void Follow(const engine::Ref<engine::Text>& label, const engine::Object* owner, Format first = Decimal,
                       Format each = Decimal);
};
