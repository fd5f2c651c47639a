/*
 * Checks GetSegmentValue, which places a number of positions along a length with random gaps.
 * Fixed seeds make each run repeatable, and the loops try many draws.
 */
#include "game/flow/random_utility.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

TEST(RandomUtilityTest, FixedCountGivesIncreasingPositionsWithinGapBounds) {
    eng::Random random(11);
    for (int run = 0; run < 200; ++run) {
        const auto p = RandomUtility::GetSegmentValue(random, 100, 3, 3, 16.67f, 50);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_GE(p[0], 16.67f);
        // The gap limit of 50 is cut to an equal share of the length, 100 / 3 = 33.33.
        EXPECT_LE(p[0], 33.34f);
        EXPECT_LT(p[0], p[1]);
        EXPECT_LT(p[1], p[2]);
        EXPECT_LE(p[2], 100.001f);
    }
}

TEST(RandomUtilityTest, CountRangeExcludesUpperBound) {
    eng::Random random(5);
    for (int run = 0; run < 200; ++run) {
        const auto p = RandomUtility::GetSegmentValue(random, 6, 2, 4, 1.2f, 1.5f);
        // The count is drawn from 2 up to but not including 4.
        ASSERT_TRUE(p.size() == 2 || p.size() == 3);
    }
}

TEST(RandomUtilityTest, GapCappedByWhatIsLeftMayFallBelowMin) {
    eng::Random random(2);
    // remaining / n = 1 < min = 3: the gap lies between the two bounds.
    const auto p = RandomUtility::GetSegmentValue(random, 2, 2, 2, 3, 5);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_GE(p[0], 1);
    EXPECT_LE(p[0], 3);
}

}  // namespace
}  // namespace vs
