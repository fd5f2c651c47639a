/*
 * Checks the mass and velocity rules of the point core, using a small subclass whose Move does
 * nothing, so that no motion interferes.
 */
#include "game/swing/physx_point.h"

#include <gtest/gtest.h>

#include "tests/support/game_scene.h"

namespace vs {
namespace {

// A point with plain Verlet, for testing the core on its own.
class TestPoint : public PhysxPoint {
public:
    void ResetPhysx() override { prevPosition = position(); }
    void AddForce(eng::Vec2 force, Space) override { acceleration += force * invMass(); }
    void Move() override {}
};

class PhysxPointTest : public ::testing::Test {
protected:
    TestPoint& MakePoint(eng::Vec2 at, float mass = 0.1f, bool kinematic = false) {
        TestPoint& p = game.scene.CreateObject("p").AddComponent<TestPoint>();
        p.SetPosition(at);
        // Equal current and previous positions mean that the point starts at rest.
        p.prevPosition = at;
        p.SetMass(mass);
        p.isKinematic = kinematic;
        return p;
    }
    testing::GameScene game;
};

TEST_F(PhysxPointTest, MassBelowOrAtZeroIsStoredAsTiny) {
    TestPoint& p = MakePoint({});
    // The tiny stored mass keeps the inverse finite. A kinematic point reports an inverse of 0
    // whatever its mass.
    p.SetMass(0);
    EXPECT_FLOAT_EQ(p.mass(), 1e-6f);
    p.SetMass(-3);
    EXPECT_FLOAT_EQ(p.mass(), 1e-6f);
    p.isKinematic = true;
    EXPECT_EQ(p.invMass(), 0);
}

TEST_F(PhysxPointTest, SettingVelocityMovesOnlyThePreviousPosition) {
    TestPoint& p = MakePoint({2, 2});
    // With the point at (2, 2), a velocity of (1, 0) puts the previous position at (1, 2).
    p.SetVelocity({1, 0});
    EXPECT_EQ(p.velocity(), (eng::Vec2{1, 0}));
    EXPECT_EQ(p.position(), (eng::Vec2{2, 2}));
}

}  // namespace
}  // namespace vs
