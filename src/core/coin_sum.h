#pragma once
// The one way coins are added to or taken from a total: the result stays within what the
// record can hold. A hand-edited save may hold a total near either end of the range; a
// reward then stops at the top instead of wrapping round to a negative total.
#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t AddCoinsCapped(std::int32_t total, std::int64_t amount) {
    // Both within 32 bits, or `amount` any 64-bit step: the sum cannot overflow 64 bits
    // unless `amount` is near its own end, which is clamped first.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t step = std::clamp(amount, 2 * lowest, 2 * highest);
    return static_cast<std::int32_t>(std::clamp(static_cast<std::int64_t>(total) + step, lowest, highest));
}
