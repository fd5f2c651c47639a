/*
 * Checks which chain groups each motion of the body switches on or off and which motion its limbs
 * are left in. The motions are rows of one table: every row names an operation, a rule per chain
 * group and the limbs' expected motion. The parameterised check presets chains and limbs, runs the
 * operation and compares. A separate check covers the links from the limbs back to their own body.
 */
#include "game/swing/body/player_joint.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/game/swing/body/body_rig.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

// Unchanged is a rule of its own: the operation must leave the group as it found it, whether on or
// off.
enum class Chains { Off, On, Unchanged };

struct MotionCase {
    const char* name;
    std::function<void(PlayerJoint&)> operation;
    Chains arms, legs, other;
    // The motion every limb is left in; Not with `limbsTold` false means the limbs were not told.
    Motion limbs;
    // When false, the row's `limbs` value is not looked at and the limbs must keep the motion they
    // were preset to.
    bool limbsTold;
};

class PlayerJointTest : public ::testing::TestWithParam<MotionCase> {
protected:
    void SetUp() override { game.Frame(); }

    // Turns a rule into the expected state: with `before` true, Unchanged gives true and Off gives
    // false.
    static bool Expected(Chains rule, bool before) { return rule == Chains::Unchanged ? before : rule == Chains::On; }

    testing::GameScene game;
    testing::BodyRig rig{game.scene};
};

TEST_P(PlayerJointTest, SwitchesItsChainGroupsAndTellsItsLimbs) {
    const MotionCase& c = GetParam();
    // One run could not tell the rules apart: a chain that was on and is still on fits both On and
    // Unchanged. Starting from off as well settles it.
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "chains on before" : "chains off before");
        for (JointConnector* chain : {rig.leg, rig.armChain, rig.other}) chain->active = before;
        // The list type is spelled out because the limbs are pointers to different joint classes,
        // from which no common element type can be deduced.
        for (PhysxJoint* limb : std::initializer_list<PhysxJoint*>{rig.thigh, rig.shin, rig.sole, rig.arm}) {
            // Both passes use the same rig, so the limbs are preset again each time to wipe out
            // what the last operation told them.
            limb->motion = Motion::UniformFallMotion;
        }
        c.operation(*rig.body);
        EXPECT_EQ(rig.armChain->active, Expected(c.arms, before));
        EXPECT_EQ(rig.leg->active, Expected(c.legs, before));
        EXPECT_EQ(rig.other->active, Expected(c.other, before));
        const Motion want = c.limbsTold ? c.limbs : Motion::UniformFallMotion;
        EXPECT_EQ(rig.thigh->motion, want);
        EXPECT_EQ(rig.arm->motion, want);
    }
}

// Rope and FirstTimeLauchRope differ in the third group: the first leaves it alone, the second
// switches it on and does not tell the limbs. The function at the end takes each row's name as the
// name of its test.
INSTANTIATE_TEST_SUITE_P(
    MotionTable, PlayerJointTest,
    ::testing::Values(
        MotionCase{"Rope", [](PlayerJoint& b) { b.DoRopeMotion(); }, Chains::Off, Chains::On, Chains::Unchanged,
                   Motion::RopeMotion, true},
        MotionCase{"Projectile", [](PlayerJoint& b) { b.DoProjectileMotion(); }, Chains::On, Chains::On, Chains::On,
                   Motion::ProjectileMotion, true},
        MotionCase{"Sprint", [](PlayerJoint& b) { b.DoSprintMotion(); }, Chains::Off, Chains::Off, Chains::Off,
                   Motion::SprintMotion, true},
        MotionCase{"UniformFall", [](PlayerJoint& b) { b.DoUniformFallMotion(); }, Chains::Unchanged,
                   Chains::Unchanged, Chains::Unchanged, Motion::UniformFallMotion, true},
        MotionCase{"FirstTimeLauchRope", [](PlayerJoint& b) { b.FirstTimeLauchRope(); }, Chains::Off, Chains::On,
                   Chains::On, Motion::Not, false},
        // These limbs have no collider: they stay out of the rag doll and keep their motion.
        MotionCase{"Death", [](PlayerJoint& b) { b.Death({}); }, Chains::Off, Chains::Off, Chains::Unchanged,
                   Motion::Not, false}),
    [](const ::testing::TestParamInfo<MotionCase>& info) { return std::string(info.param.name); });

TEST(PlayerJointWiring, EveryLimbFollowsTheMotionModelOfItsOwnFigure) {
    testing::GameScene game;
    testing::BodyRig rig{game.scene};
    // No frame has run yet: the links must be in place as soon as the rig is built.
    for (PhysxJoint* limb : std::initializer_list<PhysxJoint*>{rig.thigh, rig.shin, rig.sole, rig.arm}) {
        EXPECT_EQ(limb->physx.get(), rig.physx);
        EXPECT_EQ(limb->body(), rig.body);
    }
}

}  // namespace
}  // namespace vs
