/*
 * Checks the body's motion in flight and on the rope, and the combo scoring that hangs on it. The
 * flight checks set a position and velocity, start the motion and then call Move() step by step.
 * The combo checks place the body on either side of the anchor's vertical and call
 * RopeMotionInPlay() once for each pass. Velocities are distances per step, not per second,
 * throughout.
 */
#include "game/swing/player_physx.h"

#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/world/building_linkable.h"
#include "tests/support/game_scene.h"
#include "tests/support/swing_rig.h"
#include "tests/support/run_flags_access.h"

namespace vs {
namespace {

class PlayerPhysxTest : public ::testing::Test {
protected:
    testing::GameScene game;
    testing::SwingRig rig{game.scene, 40};
    PlayerPhysx& body = *rig.body;
    GameManager& gm = *rig.manager;
};

TEST_F(PlayerPhysxTest, FlightFollowsTheClosedFormParabolaAtEveryStep) {
    body.SetPosition({1, 5});
    body.SetVelocity({0.12f, 0.09f});
    body.DoProjectileMotion();
    // Dividing by the step time turns the distance per step into units per second, which the
    // formula below needs.
    const float vx = 0.12f / Physx::Time, vy = 0.09f / Physx::Time;
    for (int k = 1; k <= 300; ++k) {
        body.Move();
        const float t = Physx::Time * static_cast<float>(k);
        ASSERT_NEAR(body.position().x, 1 + vx * t, 1e-3f) << k;
        // 5 t² is half of a gravity of 10. The tolerance stays the same up to step 300, so errors
        // must not add up from step to step.
        ASSERT_NEAR(body.position().y, 5 + vy * t - 5 * t * t, 1e-3f) << k;
    }
}

TEST_F(PlayerPhysxTest, FlightDirectionFromTheLaunchVelocity) {
    struct Case {
        eng::Vec2 velocity;
        float theta;
        int dir;
    };
    // theta leaves out whether the body rises or falls; projectileDir holds that. (0.1, -0.1)
    // gives 45 degrees and -1, (-0.1, 0.1) gives 135 degrees and 1, and level flight counts as
    // rising.
    for (const Case c : {Case{{0.1f, 0.1f}, eng::kPi / 4, 1}, Case{{0.1f, -0.1f}, eng::kPi / 4, -1},
                         Case{{-0.1f, 0.1f}, 3 * eng::kPi / 4, 1}, Case{{0.2f, 0}, 0, 1}}) {
        body.SetVelocity(c.velocity);
        body.DoProjectileMotion();
        EXPECT_NEAR(body.theta, c.theta, 1e-5f);
        EXPECT_EQ(body.projectileDir, c.dir);
    }
}

TEST_F(PlayerPhysxTest, SlowedFlightAdvancesItsClockAtAQuarter) {
    body.SetVelocity({0.1f, 0.1f});
    body.DoProjectileMotion();
    body.slowForce = GameParameter::slowForce;
    body.Move();
    // After a single Move() the clock holds just that one step, scaled by the slow-down.
    EXPECT_FLOAT_EQ(body.t, Physx::Time * 0.25f);
}

TEST_F(PlayerPhysxTest, KinematicBodyStaysAndItsVelocityReadsZero) {
    body.SetPosition({3, 3});
    body.SetVelocity({0.5f, 0});
    body.DoProjectileMotion();
    body.isKinematic = true;
    body.Move();
    // The flight was started with a velocity, yet neither the position nor the velocity read back
    // may show it.
    EXPECT_EQ(body.position(), (eng::Vec2{3, 3}));
    EXPECT_EQ(body.velocity(), (eng::Vec2{0, 0}));
}

TEST_F(PlayerPhysxTest, ConnectingWhileSlowedEndsTheSlowDownAtSwingSpeed) {
    body.SetVelocity({1, 0});
    body.slowForce = 0.25f;
    body.DoRopeMotion();
    EXPECT_EQ(body.slowForce, 1);
    // The speed is set to the fixed value, whatever it was before: here the body came in at 1.
    EXPECT_NEAR(body.velocity().Length(), GameParameter::slowAfterRopeMotionVel, 1e-5f);
}

// Forward passes under the anchor score combos.
class ComboPassTest : public PlayerPhysxTest {
protected:
    void SetUp() override {
        testing::RunFlagsAccess::SetGaming(gm, true);
        element = &game.scene.CreateObject("Tree").AddComponent<BuildingLinkable>();
        other = &game.scene.CreateObject("Other").AddComponent<BuildingLinkable>();
        // With the anchor at height 10 and a rope of 3, the lowest point of the swing is (0, 7),
        // where the passes below take place.
        rig.rope->origin = {0, 10};
        rig.rope->length = 3;
        rig.rope->linkTarget = element;
    }
    // Puts the body just right of the anchor's vertical, moving right (anticlockwise) at speed.
    void PassUnder(float speed) {
        // Marks the body as last seen on the left, so that finding it on the right counts as a
        // crossing.
        body.isRightHalfCircle = false;
        body.isClockwise = false;
        body.SetPosition({speed / 2, 7});
        // The two positions lie `speed` apart, evenly about x = 0: a speed of 0.2 goes from -0.1
        // to 0.1.
        body.prevPosition = {-speed / 2, 7};
        body.RopeMotionInPlay();
    }
    BuildingLinkable* element = nullptr;
    BuildingLinkable* other = nullptr;
};

TEST_F(ComboPassTest, FirstPassScoresByItsSpeedAndTheElement) {
    struct Case {
        float speed;
        bool sameElementAsLast;
        int comboBefore, comboAfter;
    };
    const Case cases[] = {
        {0.2f, false, 2, 3},   // fast, new element: +1
        {0.15f, false, 2, 0},  // at the limit: broken
        {0.2f, true, 2, 2},    // same element again: unchanged
        {0.1f, true, 2, 0},    // slow breaks even on the same element
    };
    for (const Case& c : cases) {
        gm.SetCombo(c.comboBefore);
        // The score depends on whether the rope's current target, `element`, is also the one it
        // was linked to last.
        rig.rope->lastLinking = c.sameElementAsLast ? element : other;
        // Makes each case a first pass again; later passes on one rope follow other rules.
        body.cycleNumber = 0;
        PassUnder(c.speed);
        EXPECT_EQ(gm.combo(), c.comboAfter) << c.speed << " same=" << c.sameElementAsLast;
        EXPECT_EQ(body.cycleNumber, 1);
    }
}

TEST_F(ComboPassTest, ThirdPassOnTheSameRopeBreaksTheCombo) {
    rig.rope->lastLinking = other;
    gm.SetCombo(4);
    // One pass already counts as done, so the next is the second and the one after it the third.
    body.cycleNumber = 1;
    PassUnder(0.3f);
    EXPECT_EQ(gm.combo(), 4) << "the second pass neither scores nor breaks";
    PassUnder(0.3f);
    EXPECT_EQ(gm.combo(), 0);
}

TEST_F(ComboPassTest, SwingingBackwardsBreaksTheCombo) {
    gm.SetCombo(3);
    // The mirror image of PassUnder(): last seen on the right and now just left of the vertical.
    body.isRightHalfCircle = true;
    body.SetPosition({-0.1f, 7});
    body.prevPosition = {0.1f, 7};  // moving left: clockwise
    body.RopeMotionInPlay();
    EXPECT_EQ(gm.combo(), 0);
    EXPECT_TRUE(body.isClockwise);
}

TEST_F(ComboPassTest, BoostRunsOnlyOnAForwardSwingBelowTheAnchor) {
    body.motion = Motion::RopeMotion;
    body.SetPosition({0, 7});
    body.prevPosition = {-0.1f, 7};
    body.isClockwise = true;
    body.AddForce();
    // AddForce() runs its first part within the call, so a boost that may not run has already
    // ended when it returns.
    EXPECT_FALSE(body.addForceCorou) << "clockwise: ends at once";
    body.isClockwise = false;
    body.SetPosition({0, 11});
    body.AddForce();
    EXPECT_FALSE(body.addForceCorou) << "above the anchor: ends at once";
    // The case that does run comes last, so that a boost still in progress cannot disturb the two
    // checks above.
    body.SetPosition({0, 7});
    body.AddForce();
    EXPECT_TRUE(body.addForceCorou);
    EXPECT_GT(body.acceleration.x, 0) << "pushes forward towards the target speed";
}

}  // namespace
}  // namespace vs
