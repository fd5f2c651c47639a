/*
 * Checks how Input reports touches and keys from frame to frame. Events are fed in by hand, and
 * BeginFrame marks the boundary where one-frame states expire and held-back ones come through.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(InputTest, TapWithinOneFrameBeginsThenEnds) {
    Input in;
    in.BeginFrame();
    in.PointerDown({10, 20});
    // The release lands in the same frame as the press, so Began is still reported and Ended waits
    // for the next BeginFrame. Otherwise a quick tap would never be seen to begin.
    in.PointerUp({10, 20});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, HeldPointerIsStationaryThenMoved) {
    Input in;
    in.PointerDown({0, 0});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.PointerMove({5, 0});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{5, 0}));
}

TEST(InputTest, KeyDownLastsOneFrame) {
    Input in;
    in.KeyDown('a');
    EXPECT_TRUE(in.GetKeyDown('a'));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown('a'));
    EXPECT_TRUE(in.GetKey('a'));
    in.KeyUp('a');
    EXPECT_TRUE(in.GetKeyUp('a'));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey('a'));
}

TEST(InputTest, QueuedTapBeginsInTheNextFrame) {
    Input in;
    in.QueueTap({3, 4});
    // A queued tap stays invisible until BeginFrame delivers it, then takes two frames like a real
    // one.
    EXPECT_EQ(in.touchCount(), 0);
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{3, 4}));
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, NoTouchWithoutPointer) {
    Input in;
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
}  // namespace eng
