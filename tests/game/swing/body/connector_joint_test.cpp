/*
 * Checks how a limb turns towards the bone angle handed to Constraint(): by a step that grows with
 * the body's speed, within its limits, mirrored, or in one jump after a sprint. rig.Moving() sets
 * the velocity that sizes the step, and the step checks call Constraint() directly, so that one
 * call is one step. The arm checks build on the same fixture: on the rope the arm aims at a grip,
 * in flight it works through targets of its own.
 */
#include "game/swing/body/connector_joint.h"

#include <gtest/gtest.h>

#include "game/swing/body/upper_arm_joint.h"
#include "tests/game/swing/body/body_rig.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

class ConnectorJointTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Frame();
        thigh.minAngle = -30;
        thigh.maxAngle = 60;
    }

    testing::GameScene game;
    testing::BodyRig rig{game.scene};
    ConnectorJoint& thigh = *rig.thigh;
};

// The step is a product with the speed as a factor, so at speed 0 it is 0 degrees and the angles
// stay exactly 0, however long the frames run.
TEST_F(ConnectorJointTest, AtRestNoLimbTurns) {
    rig.Moving({0, 0});
    rig.leg->currPositions[2].x -= 0.4f;  // the chain is bent: its bones point elsewhere
    game.Frames(30);
    EXPECT_EQ(rig.thigh->angle(), 0);
    EXPECT_EQ(rig.shin->angle(), 0);
}

TEST_F(ConnectorJointTest, TurnsByFlexibilityTimesSpeedTimesTenUpToTheTarget) {
    struct Case {
        float flexibility, speed, bone, parentAngle, expected;
    };
    const Case cases[] = {
        {1, 0.1f, 50, 0, 1},      // 1 x 0.1 x 10 degrees
        {2.5f, 0.1f, 50, 0, 2.5f},
        {1, 2, 5, 0, 5},          // a fast body reaches a near target, not beyond
        {1, 2, -50, 0, -20},      // ... while a far one stops at the step
        {1, 2, 40, 30, 10},       // the bone's world angle counts against the parent's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Constraint() turns on from currAngle; without the reset each case would start where the
        // one before it ended.
        thigh.currAngle = 0;
        thigh.flexibility = c.flexibility;
        rig.physx->SetAngle(c.parentAngle);
        rig.Moving({c.speed, 0});
        // One call is one step. For bone -50 at speed 2 the step is 1 x 2 x 10 = 20 degrees, so
        // the limb gets to -20. Bone 40 under a parent at 30 leaves 10 degrees to turn, which fits
        // in the step.
        thigh.Constraint(c.bone);
        EXPECT_NEAR(thigh.angle(), c.expected, 1e-4f);
    }
}

TEST_F(ConnectorJointTest, ALimbClampedAtItsLimitNeverPassesIt) {
    thigh.angleCorrect = 5;
    rig.Moving({1, 0});
    // The targets close in on the limit from far away; 61 is only one degree past maxAngle and
    // must still end at 60 + 5 = 65.
    for (float bone : {170.0f, 90.0f, 61.0f}) {
        for (int i = 0; i < 10; ++i) thigh.Constraint(bone);
        EXPECT_FLOAT_EQ(thigh.angle(), 65) << "maxAngle plus the rest bend";
    }
    // The lower limit moves with the rest bend too: -30 + 5 = -25. The way there from 65 is 90
    // degrees, so the loop gives the limb several steps.
    for (int i = 0; i < 10; ++i) thigh.Constraint(-120);
    EXPECT_FLOAT_EQ(thigh.angle(), -25);
}

TEST_F(ConnectorJointTest, MirroredLimbFollowsTheInverseTurn) {
    thigh.reverseMotion = true;
    // The speed is high enough for a single call to reach the target, so the result shows the
    // mirrored target and not a partial step.
    rig.Moving({5, 0});
    thigh.Constraint(20);
    EXPECT_FLOAT_EQ(thigh.angle(), -20);
}

TEST_F(ConnectorJointTest, RightAfterASprintTheLimbJumpsToItsTarget) {
    rig.Moving({0, 0});  // at rest it would not turn at all
    rig.manager->onSpriteEnd.Raise();
    EXPECT_TRUE(thigh.sprintEnd);
    // The sprintEnd flag replaces the speed-sized step with a jump, and this call uses the flag
    // up.
    thigh.Constraint(40);
    EXPECT_FLOAT_EQ(thigh.angle(), 40);
    EXPECT_FALSE(thigh.sprintEnd);
    // With the flag gone the step is 0 again at speed 0, so the new target has no effect.
    thigh.Constraint(-20);
    EXPECT_FLOAT_EQ(thigh.angle(), 40) << "only the first pose after the sprint jumps";
}

TEST_F(ConnectorJointTest, AnOpponentsLimbsIgnoreThePlayersSprintEnd) {
    // A body with a sprint event of its own: its limbs have to listen to the event this override
    // returns, not to the manager's.
    struct OwnSprint : PlayerJoint {
        eng::Event<> ended;
        eng::Event<>* SprintEndEvent() override { return &ended; }
    };
    eng::GameObject& figure = game.scene.CreateObject("Opponent");
    ConnectorJoint* limb = nullptr;
    OwnSprint* body = nullptr;
    {
        eng::Scene::ConstructionScope building(game.scene);
        limb = &testing::BodyRig::Limb<ConnectorJoint>(game.scene, "thigh", figure.transform(), {0, -1});
        body = &figure.AddComponent<OwnSprint>();
        // The body learns its limb inside the construction scope, before the first frame runs.
        body->joints = {limb};
    }
    game.Frame();
    rig.manager->onSpriteEnd.Raise();
    EXPECT_FALSE(limb->sprintEnd);
    body->ended.Raise();
    EXPECT_TRUE(limb->sprintEnd);
}

class UpperArmJointTest : public ConnectorJointTest {
protected:
    void SetUp() override {
        // The base set-up runs the first frame, so the grip is created and handed to the body only
        // after that.
        ConnectorJointTest::SetUp();
        grip = &game.scene.CreateObject("Grip").transform();
        rig.physx->headTrans = grip;
    }
    // Where the arm's hand end points, as a unit vector.
    eng::Vec2 Pointing() const {
        // Rotation 0 means hanging: it gives (0, -1). A quarter turn of 90 degrees gives (1, 0),
        // to the right.
        const float a = rig.arm->transform().rotation() * eng::kDeg2Rad;
        return {std::sin(a), -std::cos(a)};
    }
    eng::Transform* grip = nullptr;
};

TEST_F(UpperArmJointTest, OnTheRopeItReachesForTheGrip) {
    rig.body->DoRopeMotion();
    rig.physx->SetAngle(25);  // the body's own turn does not matter
    const eng::Vec2 shoulder = rig.arm->transform().position().xy();
    for (eng::Vec2 offset : {eng::Vec2{0, 1}, eng::Vec2{-0.5f, 0.4f}, eng::Vec2{0.6f, 0.2f}, eng::Vec2{1, -1}}) {
        SCOPED_TRACE(offset.x);
        grip->SetPosition({shoulder + offset, 0});
        game.Frame();
        // Only the direction counts, not the distance to the grip: an offset of (-0.5, 0.4) is
        // about 0.64 long and becomes (-0.78, 0.62).
        const eng::Vec2 want = offset.Normalized();
        EXPECT_NEAR(Pointing().x, want.x, 1e-3f);
        EXPECT_NEAR(Pointing().y, want.y, 1e-3f);
    }
}

TEST_F(UpperArmJointTest, InFlightItFlailsTowardsTargetsItPicksOneAfterAnother) {
    UpperArmJoint& arm = *rig.arm;
    arm.minAngle = -100;
    arm.maxAngle = 100;
    rig.body->DoProjectileMotion();
    EXPECT_TRUE(arm.startSwaying);
    rig.Moving({0.3f, 0});  // 3 degrees a step
    arm.Constraint(30);
    EXPECT_FALSE(arm.startSwaying) << "the target is taken";
    EXPECT_FLOAT_EQ(arm.targetAngle, 30);
    // The first call already turned the arm to 3 degrees; eight more steps of 3 make 27, while the
    // -80 passed in is ignored.
    for (int i = 0; i < 8; ++i) arm.Constraint(-80);
    EXPECT_NEAR(arm.angle(), 27, 1e-3f) << "the old target holds until it is reached";
    arm.Constraint(-80);
    EXPECT_NEAR(arm.angle(), 30, 1e-3f);
    EXPECT_TRUE(arm.startSwaying);
    arm.Constraint(-80);
    EXPECT_FLOAT_EQ(arm.targetAngle, -80);
    rig.Moving({50, 0});  // a target beyond the limit: it stops there and picks anew
    // Set by hand, because the arm is still on its way to -80 and would otherwise not take the
    // next target.
    arm.startSwaying = true;
    // Target 170 can never be reached with maxAngle at 100, so stopping at the limit has to count
    // as arrival; otherwise the arm would stay stuck there.
    arm.Constraint(170);
    EXPECT_FLOAT_EQ(arm.angle(), 100);
    EXPECT_TRUE(arm.startSwaying);
}

}  // namespace
}  // namespace vs
