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

TEST(RandomTest, FloatRangeIncludesBothBounds) {
    Random r(3);
    for (int i = 0; i < 2000; ++i) {
        float v = r.Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
    }
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
    float swapped = r.Range(3.0f, 1.0f);
    EXPECT_TRUE(swapped >= 1.0f && swapped <= 3.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace eng
