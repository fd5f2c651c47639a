#include "engine/runtime/frame_timer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(FrameTimer, MeasuresBetweenTicksAndClampsLongFrames) {
    FrameTimer timer(1000, 1.0f / 60);
    EXPECT_FLOAT_EQ(timer.Tick(5000), 1.0f / 60);  // nothing to measure from yet
    EXPECT_FLOAT_EQ(timer.Tick(5016), 0.016f);
    EXPECT_FLOAT_EQ(timer.Tick(5116), 0.1f);
    EXPECT_FLOAT_EQ(timer.Tick(9000), FrameTimer::kMaxFrameTime);
    EXPECT_FLOAT_EQ(timer.Tick(8000), 0.0f);  // a counter that went back never gives negative time
}

}  // namespace
}  // namespace eng
