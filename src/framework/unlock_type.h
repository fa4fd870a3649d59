#pragma once
// How a locked special level or player can be unlocked.
enum class UnlockType {
    none,       // it cannot be bought
    withCoins,  // it can be bought for its coin price
};
