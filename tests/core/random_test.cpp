#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(RandomTest, IntegerRangeExcludesUpperBound) {
    Random r(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(2, 4);
        ASSERT_TRUE(v == 2 || v == 3);
        sawLow |= v == 2;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(r.Range(5, 5), 5);
}

// Each seed is one whose first 20,000 draws include that extreme of the generator. Over [0, 1] no
// rounding can reach the upper bound, so a half-open range never returns it.
TEST(RandomTest, FloatRangeIncludesBothBounds) {
    struct Case {
        const char* bound;
        std::uint64_t seed;
        float expected;
    };
    for (const Case& c : {Case{"lower", 818, 0.0f}, Case{"upper", 229, 1.0f}}) {
        SCOPED_TRACE(c.bound);
        Random r(c.seed);
        bool seen = false;
        for (int i = 0; i < 20000; ++i) {
            const float v = r.Range(0.0f, 1.0f);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            seen |= v == c.expected;
        }
        EXPECT_TRUE(seen);
    }
}

TEST(RandomTest, FloatRangeOfOneValueOrReversedBounds) {
    Random r(3);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 100; ++i) {
        const float swapped = r.Range(3.0f, 1.0f);
        ASSERT_TRUE(swapped >= 1.0f && swapped <= 3.0f) << swapped;
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace eng
