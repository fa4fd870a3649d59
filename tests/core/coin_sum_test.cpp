/*
 * Checks that AddCoinsCapped adds a 64-bit amount to a 32-bit total and holds the result within
 * the 32-bit range.
 */
#include "core/coin_sum.h"

#include <gtest/gtest.h>

TEST(CoinSumTest, TotalsStopAtEitherEndOfTheRange) {
    struct Case {
        std::int32_t total;
        std::int64_t amount;
        std::int32_t sum;
    };
    // Rows cover sums inside the range, exactly on its edge (INT32_MAX - 5 plus 5) and far outside
    // it.
    const Case cases[] = {
        {2000, 248, 2248},
        {2000, -500, 1500},
        {INT32_MAX, 196, INT32_MAX},
        {INT32_MAX - 5, 5, INT32_MAX},
        {INT32_MIN, -1, INT32_MIN},
        {INT32_MIN, INT32_MIN, INT32_MIN},
        {-10, INT64_MAX, INT32_MAX},
        {10, INT64_MIN, INT32_MIN},
        {INT32_MAX, -static_cast<std::int64_t>(INT32_MAX), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AddCoinsCapped(c.total, c.amount), c.sum) << c.total << " + " << c.amount;
}
