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
    SaveData& save = SaveData::Instance();
    save.Coins = AddCoinsCapped(save.Coins, amount);
    Changed().Invoke();
}

engine::Event<>& CoinBalance::Changed() {
    static engine::Event<> changed;
    return changed;
}

void CoinBalance::LoadOnce() { LoadProgressOnce(); }

void CoinBalance::Follow(const engine::Ref<engine::Text>& label, const engine::Object* owner) {
    if (!label) return;
    label->text = std::to_string(Coins());
    Changed().AddListener(
        [label] {
            if (label) label->text = std::to_string(Coins());
        },
        owner);
}
