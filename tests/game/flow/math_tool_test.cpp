/*
 * Checks the angle and vector helpers on inputs whose results can be worked out by hand. The
 * relative angles and RotateAround work in radians; LimitAngleIn180 and DirectionAngle work in
 * degrees.
 */
#include "game/flow/math_tool.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

constexpr float kEps = 1e-4f;

TEST(MathToolTest, LimitAngleIn180FoldsIntoHalfOpenRange) {
    struct Case {
        float in, out;
    };
    // The range includes -180 but not 180: 540 loses one turn to reach 180, which becomes -180,
    // while -190 gains one to reach 170.
    for (const Case c : {Case{180, -180}, Case{-190, 170}, Case{-180, -180}, Case{540, -180}, Case{359, -1},
                         Case{0, 0}, Case{179.5f, 179.5f}}) {
        EXPECT_NEAR(MathTool::LimitAngleIn180(c.in), c.out, kEps) << c.in;
    }
}

TEST(MathToolTest, RelativeAnglesAroundAnOrigin) {
    const eng::Vec2 o{2, 3};
    EXPECT_NEAR(MathTool::RelativeHorizontalAngle({1, 3}, o), 0, kEps);  // straight left
    EXPECT_NEAR(MathTool::RelativeHorizontalAngle({5, 3}, o), eng::kPi, kEps);
    // The angle grows from left (0) over the top (a quarter turn) to the right (half a turn).
    EXPECT_NEAR(MathTool::RelativeHorizontalAngle({2, 9}, o), eng::kPi / 2, kEps);
    EXPECT_EQ(MathTool::RelativeHorizontalAngle(o, o), 0);
    EXPECT_NEAR(MathTool::RelativeVerticalAngle({2, 0}, o), 0, kEps);  // straight below
    EXPECT_NEAR(MathTool::RelativeVerticalAngle({2, 4}, o), eng::kPi, kEps);
    EXPECT_EQ(MathTool::RelativeVerticalAngle(o, o), 0);
}

TEST(MathToolTest, TangentsAndResize) {
    // Turns the vector clockwise and gives it length 1; the inverse turns it the other way.
    const eng::Vec2 t = MathTool::Tangent({0, 2});
    EXPECT_NEAR(t.x, 1, kEps);
    EXPECT_NEAR(t.y, 0, kEps);
    const eng::Vec2 it = MathTool::InverseTangent({0, 2});
    EXPECT_NEAR(it.x, -1, kEps);
    // A zero vector has no direction to stretch, so it stays zero.
    EXPECT_EQ(MathTool::Resize({0, 0}, 3), (eng::Vec2{0, 0}));
    // The length is 5, so 10 doubles each part.
    EXPECT_NEAR(MathTool::Resize({3, 4}, 10).x, 6, kEps);
}

TEST(MathToolTest, RotateAroundIsAnticlockwise) {
    const eng::Vec2 r = MathTool::RotateAround({1, 0}, {0, 0}, eng::kPi / 2);
    EXPECT_NEAR(r.x, 0, kEps);
    EXPECT_NEAR(r.y, 1, kEps);
}

TEST(MathToolTest, DirectionAngleAboveAndBelowTarget) {
    EXPECT_NEAR(MathTool::DirectionAngle({-1, 0}, {0, 0}), 0, kEps);
    EXPECT_NEAR(MathTool::DirectionAngle({0, 1}, {0, 0}), 0, kEps);  // above: 90 - 90
    EXPECT_NEAR(MathTool::DirectionAngle({1, 0}, {0, 0}), 180, 1e-3f);
}

}  // namespace
}  // namespace vs
