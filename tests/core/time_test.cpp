#include "engine/core/time.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Hours of fixed frames: a float sum falls seconds behind; the clock must not.
TEST(TimeTest, LongRunsOfFixedFramesStayExact) {
    constexpr long kFrames = 1'000'000;
    constexpr double kFrame = 1.0 / 60;
    struct Case {
        float scale;
    };
    for (const Case& c : {Case{1.0f}, Case{0.5f}, Case{1.25f}}) {
        SCOPED_TRACE(c.scale);
        Time time;
        time.SetTimeScale(c.scale);
        for (long i = 0; i < kFrames; ++i) time.Advance(kFrame);
        const double real = kFrames / 60.0;
        const double scaled = real * c.scale;
        EXPECT_NEAR(time.unscaledTime(), real, real * 1e-9);
        EXPECT_NEAR(time.realtimeSinceStartup(), real, real * 1e-9);
        EXPECT_NEAR(time.time(), scaled, scaled * 1e-9);
        EXPECT_EQ(time.frameCount(), kFrames);
    }
}

}  // namespace
}  // namespace eng
