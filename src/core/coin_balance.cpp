/*
 * Keeps the coin count in the shared progress record and raises an event after each write. Spend
 * takes coins through Earn, and Earn gets its result from After, so one limit covers both.
 */
#include "core/coin_balance.h"

#include "core/coin_sum.h"
#include "core/load_progress_once.h"
#include "core/save_data.h"

std::int32_t CoinBalance::Coins() { return SaveData::Instance().Coins; }

bool CoinBalance::Spend(std::int64_t price) {
    if (Coins() < price) return false;
    Earn(-price);
    return true;
}

void CoinBalance::Earn(std::int64_t amount) {
    SaveData::Instance().Coins = After(amount);
    Changed().Invoke();
}

std::int32_t CoinBalance::After(std::int64_t amount) { return AddCoinsCapped(Coins(), amount); }

engine::Event<>& CoinBalance::Changed() {
    static engine::Event<> changed;
    return changed;
}

void CoinBalance::Replaced() { Changed().Invoke(); }

void CoinBalance::LoadOnce() { LoadProgressOnce(); }

std::string CoinBalance::Decimal(std::int32_t coins) { return std::to_string(coins); }

void CoinBalance::Follow(const engine::Ref<engine::Text>& label, const engine::Object* owner, Format first,
                         Format each) {
    if (!label) return;
    label->text = first(Coins());
    // The label is held by Ref and tested at each change, as it may be gone by then.
    Changed().AddListener(
        [label, each] {
            if (label) label->text = each(Coins());
        },
        owner);
}
