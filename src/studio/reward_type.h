#pragma once
// What the next completed rewarded advert pays for. Each screen that offers rewarded adverts
// keeps one of these; the reward handler reads it and sets it back to none.
#include <cstdint>

enum class RewardType : std::int32_t { none = 0, Coins = 1, SelectionItem = 2 };
