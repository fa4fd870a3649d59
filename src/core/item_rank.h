#pragma once
// The rank of an item from its place in its strip: 1 to 10, rising along the strip in
// steps of a tenth of its length. The studio ranks the player's put-ons and the battle the
// opponent's draws and the votes by it.
#include <algorithm>

// The most an item can score: each category judged adds at most this to its round.
inline constexpr int kBestRank = 10;

inline int ItemRank(int position, int count) {
    const int step = std::max(count / 10, 1);
    return std::min(position / step + 1, kBestRank);
}
