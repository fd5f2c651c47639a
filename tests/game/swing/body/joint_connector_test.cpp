/*
 * Checks the chain of points that gives the limbs their bone angles. Each Step() lets the free
 * points fall, restores the bone lengths according to the masses and derives the rotations. Most
 * checks bend currPositions by hand and set prevPositions to match, since the difference between
 * the two acts as velocity. The others run whole frames to see the chain follow its limb or stand
 * still.
 */
#include "game/swing/body/joint_connector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/swing/body/body_rig.h"
#include "tests/support/game_scene.h"
#include "tests/support/run_flags_access.h"

namespace vs {
namespace {

class JointConnectorTest : public ::testing::Test {
protected:
    void SetUp() override { game.Frame(); }

    testing::GameScene game;
    testing::BodyRig rig{game.scene};
    JointConnector& leg = *rig.leg;
};

TEST_F(JointConnectorTest, StartsAtTheLimbsWithAPinnedRootAndAMobileEnd) {
    ASSERT_EQ(leg.currPositions.size(), 3u);
    EXPECT_NEAR(leg.currPositions[1].y, rig.shin->transform().position().y, 1e-3f) << "one step of sag";
    EXPECT_EQ(leg.mass, (std::vector<float>{0, 1, 100}));
    // Entry i is the bone from point i - 1 to point i, so the root has no bone and its length is
    // 0.
    EXPECT_EQ(leg.length, (std::vector<float>{0, 0.5f, 0.5f}));
}

TEST_F(JointConnectorTest, TheRootPointFollowsItsLimbExactly) {
    rig.physx->SetPosition({3.25f, -7.5f});
    rig.physx->SetAngle(40);
    game.Frame();
    EXPECT_EQ(leg.currPositions[0], rig.thigh->transform().position().xy());
    // Equal previous and current positions leave the root no velocity of its own, however far the
    // body has just jumped.
    EXPECT_EQ(leg.prevPositions[0], leg.currPositions[0]);
}

TEST_F(JointConnectorTest, TheLastPointMovesAHundredTimesMoreThanAMiddleOne) {
    // Stretch the chain: its end hangs a whole unit too low, at rest.
    leg.currPositions[2].y -= 1;
    // Moving the previous position along keeps the pull from counting as speed; only gravity and
    // the length correction act in the step.
    leg.prevPositions[2] = leg.currPositions[2];
    const eng::Vec2 middle = leg.currPositions[1], end = leg.currPositions[2];
    leg.Step();
    const float fall = 0.5f * Physx::Time * Physx::Time * 10;
    const float middleMoved = eng::Vec2::Distance(leg.currPositions[1], middle);
    // The free fall of this step is taken out, leaving just the upward correction.
    const float endMoved = leg.currPositions[2].y - (end.y - fall);
    ASSERT_GT(middleMoved, 1e-3f);
    // The bone is about 1 too long. Shared out 1 to 100, the middle point moves by about 1/101 and
    // the end by about 100/101.
    EXPECT_NEAR(endMoved / middleMoved, 100, 0.5f);
    EXPECT_NEAR(eng::Vec2::Distance(leg.currPositions[1], leg.currPositions[2]), 0.5f, 1e-4f);
}

TEST_F(JointConnectorTest, ABoneHangingStraightDownHasNoTurnAndATrailingOneLeans) {
    leg.Step();
    EXPECT_NEAR(leg.rotation[1], 0, 1e-3f);
    // The end trails to the left (behind a body flying right): its bone leans clockwise from
    // hanging, so the angle that turns (0, 1) onto the direction back up the bone is negative.
    leg.currPositions[2] = leg.currPositions[1] + eng::Vec2{-0.5f, 0};
    leg.prevPositions[2] = leg.currPositions[2];
    leg.Step();
    // The tolerance of a degree leaves room for the fall within the step, which tips the level
    // bone a little.
    EXPECT_NEAR(leg.rotation[2], -90, 1);
}

// Two points in one place give no direction to normalise, and a NaN would spread into the
// positions and the rotation.
TEST_F(JointConnectorTest, CoincidentPointsPartInATinyRandomDirection) {
    leg.currPositions[2] = leg.prevPositions[2] = leg.currPositions[1];
    leg.Step();
    EXPECT_FALSE(std::isnan(leg.currPositions[2].x) || std::isnan(leg.rotation[2]));
    EXPECT_GT(eng::Vec2::Distance(leg.currPositions[1], leg.currPositions[2]), 0);
}

TEST_F(JointConnectorTest, AChainHoldsStillWhileTheWorldIsHeld) {
    // Bends the chain out of its hanging pose, so that a step would visibly move it.
    leg.currPositions[2].x += 0.3f;
    const std::vector<eng::Vec2> held = leg.currPositions;
    Physx::Pause = true;
    testing::RunFlagsAccess::SetWaiting(*rig.manager, false);
    game.Frames(5);
    EXPECT_EQ(leg.currPositions, held);
    // Physx::Pause is still set here: waiting alone is what lets the chain move.
    testing::RunFlagsAccess::SetWaiting(*rig.manager, true);
    game.Frame();
    EXPECT_NE(leg.currPositions, held) << "waiting for the first tap, the hanging figure still dangles";
}

}  // namespace
}  // namespace vs
