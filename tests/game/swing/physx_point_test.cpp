#include "game/swing/physx_point.h"

#include <gtest/gtest.h>

#include "game/swing/rope.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

// A point with plain Verlet and the shared constraint, for testing the core on its own.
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
        p.prevPosition = at;
        p.SetMass(mass);
        p.isKinematic = kinematic;
        return p;
    }
    testing::GameScene game;
};

TEST_F(PhysxPointTest, MassBelowOrAtZeroIsStoredAsTiny) {
    TestPoint& p = MakePoint({});
    p.SetMass(0);
    EXPECT_FLOAT_EQ(p.mass(), 1e-6f);
    p.SetMass(-3);
    EXPECT_FLOAT_EQ(p.mass(), 1e-6f);
    p.isKinematic = true;
    EXPECT_EQ(p.invMass(), 0);
}

TEST_F(PhysxPointTest, SettingVelocityMovesOnlyThePreviousPosition) {
    TestPoint& p = MakePoint({2, 2});
    p.SetVelocity({1, 0});
    EXPECT_EQ(p.velocity(), (eng::Vec2{1, 0}));
    EXPECT_EQ(p.position(), (eng::Vec2{2, 2}));
}

TEST_F(PhysxPointTest, ConstraintMovesTheLighterPointMore) {
    TestPoint& anchor = MakePoint({0, 0}, 0.3f);
    TestPoint& p = MakePoint({0, -2}, 0.1f);
    p.parent = &anchor;
    p.length = 1;
    const float error2 = p.Constraints();
    EXPECT_FLOAT_EQ(error2, 1);
    // Inverse masses 10 and 3.33: the point takes three quarters of the correction.
    EXPECT_NEAR(p.position().y, -1.25f, 1e-5f);
    EXPECT_NEAR(anchor.position().y, -0.25f, 1e-5f);
    EXPECT_NEAR(p.direction.y, 1, 1e-6f);
}

TEST_F(PhysxPointTest, KinematicParentDoesNotMoveAndKinematicPairDoesNothing) {
    TestPoint& anchor = MakePoint({0, 0}, 0.1f, true);
    TestPoint& p = MakePoint({0, -2});
    p.parent = &anchor;
    p.length = 1;
    p.Constraints();
    EXPECT_EQ(anchor.position(), (eng::Vec2{0, 0}));
    EXPECT_NEAR(p.position().y, -1, 1e-5f);

    p.isKinematic = true;
    p.SetPosition({0, -5});
    EXPECT_EQ(p.Constraints(), 0);
    EXPECT_EQ(p.position(), (eng::Vec2{0, -5}));
}

TEST_F(PhysxPointTest, CoincidentPointsArePushedApartByAHair) {
    TestPoint& a = MakePoint({1, 1});
    TestPoint& b = MakePoint({1, 1});
    b.parent = &a;
    b.length = 0.5f;
    const float error2 = b.Constraints();
    EXPECT_NEAR(error2, 0.25f, 1e-6f);
    const float apart = eng::Vec2::Distance(a.position(), b.position());
    EXPECT_GT(apart, 0);
    EXPECT_LT(apart, 1e-5f);
}

TEST_F(PhysxPointTest, NoParentMeansNoConstraint) {
    TestPoint& p = MakePoint({3, 3});
    EXPECT_EQ(p.Constraints(), 0);
}

// A point whose error never falls: counts how often it is relaxed.
class StubbornPoint : public TestPoint {
public:
    float Constraints() override {
        ++calls;
        return error;
    }
    float error = 1;
    int calls = 0;
};

TEST_F(PhysxPointTest, RelaxationStopsAtSevenPassesOrOnceTheErrorIsSmall) {
    StubbornPoint& a = game.scene.CreateObject("a").AddComponent<StubbornPoint>();
    StubbornPoint& b = game.scene.CreateObject("b").AddComponent<StubbornPoint>();
    std::vector<PhysxPoint*> chain{&a, &b};
    EXPECT_EQ(Rope::Relax(chain), Rope::ConstraintIterations);
    EXPECT_EQ(a.calls, 7);
    a.error = b.error = 0.025f;  // sum 0.05: small enough
    EXPECT_EQ(Rope::Relax(chain), 1);
}

}  // namespace
}  // namespace vs
