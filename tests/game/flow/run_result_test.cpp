// What a run earns.
#include "game/flow/run_result.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vs {
namespace {

TEST(RunResultTest, TheRewardIsTheDistanceAtTheRateRoundedUp) {
    struct Case {
        float distance, rate;
        int coins;
    };
    const Case cases[] = {
        {123.4f, 0.1f, 13},   // 12.34 rounded up
        {100, 0.1f, 10},      // a whole product stays whole, despite 0.1 as a float
        {250, 0.1f, 25},
        {0.01f, 0.1f, 1},     // any distance at all earns a coin
        {0, 0.1f, 0},
        {99.99f, 1, 100},
        {50, 0, 0},
        {-3, 0.1f, 0},
        {std::nanf(""), 0.1f, 0},
        {3e9f, 1, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewardCoin(c.distance, c.rate), c.coins) << c.distance << " m at " << c.rate;
    }
}

}  // namespace
}  // namespace vs
