/*
 * Runs rigid bodies and hinges through whole simulated frames and checks where they end up, how
 * fast they move and what point queries find. Boxes are built through the helpers of one test
 * class, then stepped with Frame or Frames at 1/60 s each. Tests with a case table run their cases
 * in one shared scene and physics world, so each case gets its own x and destroys its objects at
 * the end. Expected values allow for stepped integration and a little solver slack.
 */
#include <algorithm>
#include <string>

#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/physics/physics_fixture.h"

namespace eng::physics_test {
namespace {

class PhysicsBodiesTest : public PhysicsTest {
public:
    // A solid slab whose top is y = 0.
    BoxCollider2D& Ground(float x = 0) { return Box("ground", {x, -0.5f}, {20, 1}); }
    // The body type is not set here, so tests that expect a fall rely on a new Rigidbody2D being
    // dynamic, with gravity acting on it.
    Rigidbody2D& DynamicBox(std::string name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
        GameObject& object = Object(std::move(name), position, parent);
        object.AddComponent<BoxCollider2D>().SetSize(size);
        return object.AddComponent<Rigidbody2D>();
    }
    // The joint lives on the object of `body`, and `anchor` is in that object's local space. With
    // a null `to`, `connectedAnchor` is a fixed world point; otherwise it is local to `to`.
    static HingeJoint2D& Hinge(Rigidbody2D& body, Rigidbody2D* to, Vec2 anchor, Vec2 connectedAnchor) {
        auto& joint = body.gameObject().AddComponent<HingeJoint2D>();
        joint.SetConnectedBody(to);
        joint.SetAnchor(anchor);
        joint.SetConnectedAnchor(connectedAnchor);
        return joint;
    }
    static Vec2 PositionOf(const Rigidbody2D& body) { return body.transform().position().xy(); }
    // Measures how far the hinge has come apart, as the world distance between its two anchors. It
    // follows the same rule as Hinge: without a connected body the second anchor is already in
    // world space and must not be transformed.
    static float Gap(const HingeJoint2D& joint) {
        const Vec2 own = joint.transform().TransformPoint(joint.anchor());
        const Vec2 other = joint.connectedBody() ? joint.connectedBody()->transform().TransformPoint(joint.connectedAnchor())
                                                 : joint.connectedAnchor();
        return Vec2::Distance(own, other);
    }
};

TEST_F(PhysicsBodiesTest, ARagDollOfThreeHingedBoxesFallsAndRestsOnTheGround) {
    Ground();
    // Limbs under a plain root, as a character's are.
    GameObject& doll = Object("doll", {0, 0});
    Rigidbody2D& upper = DynamicBox("upper", {0, 5}, {0.4f, 1}, &doll.transform());
    Rigidbody2D& middle = DynamicBox("middle", {0, 4}, {0.4f, 1}, &doll.transform());
    Rigidbody2D& lower = DynamicBox("lower", {0, 3}, {0.4f, 1}, &doll.transform());
    // The anchors coincide at the start, so the hinges begin without strain. For the first, the
    // middle box's top is 4 + 0.5 = 4.5 and the upper box's bottom is 5 - 0.5 = 4.5.
    HingeJoint2D* joints[] = {&Hinge(middle, &upper, {0, 0.5f}, {0, -0.5f}),
                              &Hinge(lower, &middle, {0, 0.5f}, {0, -0.5f})};
    for (HingeJoint2D* joint : joints) {
        joint->SetUseLimits(true);
        joint->SetLimits(-60, 60);
    }
    // The sideways push and spin topple the chain. Left upright it could balance as a column about
    // 3 high, and the 1.5 limit on the bounds below would fail.
    upper.SetVelocity({2, 0});
    upper.SetAngularVelocity(120);

    Frames(600);
    for (const Rigidbody2D* body : {&upper, &middle, &lower}) {
        SCOPED_TRACE(body->gameObject().name());
        const Bounds2D bounds = body->gameObject().GetComponent<BoxCollider2D>()->bounds();
        EXPECT_GT(bounds.min().y, -0.03f) << "rests on the ground, not in it";
        EXPECT_LT(bounds.max().y, 1.5f) << "fell over";
        EXPECT_LT(body->velocity().Length(), 0.05f);
    }
    for (const HingeJoint2D* joint : joints) {
        SCOPED_TRACE(joint->gameObject().name());
        EXPECT_LT(Gap(*joint), 0.02f) << "the hinge holds its two anchors together";
        EXPECT_GE(joint->jointAngle(), -61);
        EXPECT_LE(joint->jointAngle(), 61);
    }
}

TEST_F(PhysicsBodiesTest, HingeLimitsHoldTheAngle) {
    struct Case {
        bool useLimits;
        float lower, upper;
    };
    // The last case also sets limits of 0 and 0 but leaves them switched off, so a swing beyond 60
    // shows that the flag decides and not the values.
    const Case cases[] = {{true, -30, 30}, {true, 0, 45}, {false, 0, 0}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useLimits ? std::to_string(c.lower) + ".." + std::to_string(c.upper) : "no limits");
        x += 10;
        // A 2 m bar hanging from the world point above it, flung round.
        Rigidbody2D& bar = DynamicBox("bar", {x, 9}, {0.2f, 2});
        HingeJoint2D& joint = Hinge(bar, nullptr, {0, 1}, {x, 10});
        joint.SetUseLimits(c.useLimits);
        joint.SetLimits(c.lower, c.upper);
        bar.SetAngularVelocity(1000);
        // Both extremes start at 0, the angle at which the bar hangs, and are sampled after each
        // frame, so a brief overshoot in the middle of the swing is caught as well as a wrong
        // final angle.
        float lowest = 0, highest = 0;
        for (int frame = 0; frame < 180; ++frame) {
            Frame();
            lowest = std::min(lowest, joint.jointAngle());
            highest = std::max(highest, joint.jointAngle());
        }
        EXPECT_LT(Gap(joint), 0.02f);
        if (c.useLimits) {
            EXPECT_GE(lowest, c.lower - 1);
            EXPECT_LE(highest, c.upper + 1);
            EXPECT_GT(highest, c.upper - 1) << "the swing reached the limit";
        } else {
            EXPECT_GT(highest, 60) << "unlimited, the same swing goes further";
        }
        scene.Destroy(&bar.gameObject());
    }
}

TEST_F(PhysicsBodiesTest, AJointWaitsDisabledUntilItIsNeeded) {
    Rigidbody2D& upper = DynamicBox("upper", {0, 9.5f}, {0.4f, 1});
    Hinge(upper, nullptr, {0, 0.5f}, {0, 10});
    Rigidbody2D& lower = DynamicBox("lower", {0, 8.5f}, {0.4f, 1});
    HingeJoint2D& joint = Hinge(lower, &upper, {0, 0.5f}, {0, -0.5f});
    // Disabled before the first frame, so the hinge never acts. In 30 frames the lower box falls
    // about 10/3600 * (30 * 31 / 2) = 1.29, well past the 0.5 checked below, and enabling the
    // joint must then close that gap.
    joint.SetEnabled(false);
    Frames(30);
    EXPECT_GT(Gap(joint), 0.5f) << "without its hinge the lower box falls away";
    joint.SetEnabled(true);
    Frames(240);
    EXPECT_LT(Gap(joint), 0.02f);
}

TEST_F(PhysicsBodiesTest, BodyTypesMoveAsTheyShould) {
    struct Case {
        RigidbodyType2D type;
        Vec2 velocity;
        Vec2 expectedAfterOneSecond;
    };
    // Velocity is updated before position, so 60 steps fall 10/3600 * (60 * 61 / 2) = 5.08 and not
    // the exact 5. Expected x is relative to the case's own x, while expected y is absolute. The
    // static body is given a velocity too and must ignore it.
    const Case cases[] = {
        {RigidbodyType2D::Dynamic, {0, 0}, {0, 10 - 5.08f}},  // 1/2 g t² with g = 10, stepped
        {RigidbodyType2D::Kinematic, {1, 0}, {1, 10}},
        {RigidbodyType2D::Static, {1, 0}, {0, 10}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        x += 10;
        Rigidbody2D& body = DynamicBox("body", {x, 10}, {1, 1});
        body.SetBodyType(c.type);
        body.SetVelocity(c.velocity);
        Frames(60);
        EXPECT_NEAR(PositionOf(body).x, x + c.expectedAfterOneSecond.x, 1e-3f);
        EXPECT_NEAR(PositionOf(body).y, c.expectedAfterOneSecond.y, 0.02f);
        scene.Destroy(&body.gameObject());
    }
}

TEST_F(PhysicsBodiesTest, NoTimeNoMotion) {
    Rigidbody2D& body = DynamicBox("body", {0, 10}, {1, 1});
    // Steps the physics directly because Frame would advance time. The comparison after it is
    // exact, so even a tiny drift fails.
    for (int i = 0; i < 10; ++i) physics.Step(scene, 0);
    EXPECT_EQ(PositionOf(body), (Vec2{0, 10}));
}

TEST_F(PhysicsBodiesTest, ForcesAndImpulsesChangeVelocityByMass) {
    // Without gravity the push is the only source of velocity. An impulse changes it by push /
    // mass at once, as in 3 / 2 = 1.5 and 4 / 0.5 = 8, while a force is also multiplied by the
    // step time.
    physics.SetGravity({0, 0});
    struct Case {
        ForceMode2D mode;
        float mass;
        Vec2 push;
        Vec2 velocity;
    };
    const Case cases[] = {
        {ForceMode2D::Force, 2, {0, 120}, {0, 1}},  // a = 60 for one 1/60 s step
        {ForceMode2D::Impulse, 2, {0, 3}, {0, 1.5f}},
        {ForceMode2D::Impulse, 0.5f, {4, 0}, {8, 0}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        x += 10;
        Rigidbody2D& body = DynamicBox("body", {x, 0}, {1, 1});
        body.SetMass(c.mass);
        body.AddForce(c.push, c.mode);
        Frame();
        EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4f);
        scene.Destroy(&body.gameObject());
    }
    Rigidbody2D& spinner = DynamicBox("spinner", {0, 0}, {1, 1});
    spinner.AddTorque(1, ForceMode2D::Impulse);
    Frame();
    // Only the direction of the spin is checked, so the test does not depend on how the box's
    // moment of inertia is worked out.
    EXPECT_GT(spinner.angularVelocity(), 0);
}

TEST_F(PhysicsBodiesTest, ASleepingBodyFollowsCodeUntilWoken) {
    Rigidbody2D& limb = DynamicBox("limb", {0, 5}, {1, 1});
    limb.Sleep();
    Frames(30);
    EXPECT_TRUE(limb.IsSleeping());
    EXPECT_EQ(PositionOf(limb), (Vec2{0, 5}));
    // Moving the transform must carry the collider along without waking the body; the point query
    // below finds it at the new place while it still sleeps.
    limb.transform().SetPosition({3, 6, 0});
    Frame();
    EXPECT_TRUE(limb.IsSleeping());
    EXPECT_EQ(physics.OverlapPoint({3, 6}), limb.gameObject().GetComponent<Collider2D>());
    limb.WakeUp();
    Frames(30);
    EXPECT_FALSE(limb.IsSleeping());
    // Half a second of falling from 6 ends near 4.71. The 5.5 limit leaves room for that and still
    // proves that the body woke.
    EXPECT_LT(PositionOf(limb).y, 5.5f);
    EXPECT_NEAR(PositionOf(limb).x, 3, 1e-4f);
}

TEST_F(PhysicsBodiesTest, AnUnsimulatedBodyTakesNoPart) {
    Rigidbody2D& body = DynamicBox("ghost", {0, 5}, {1, 1});
    body.SetSimulated(false);
    Frames(30);
    EXPECT_EQ(PositionOf(body), (Vec2{0, 5}));
    EXPECT_EQ(physics.OverlapPoint({0, 5}), nullptr);
    body.SetSimulated(true);
    Frames(30);
    EXPECT_LT(PositionOf(body).y, 5);
    EXPECT_NE(physics.OverlapPoint(PositionOf(body)), nullptr);
}

TEST_F(PhysicsBodiesTest, CodeMovingABodyKeepsItsVelocity) {
    Rigidbody2D& body = DynamicBox("falling", {0, 10}, {1, 1});
    Frames(30);
    const Vec2 velocity = body.velocity();
    body.transform().SetPosition({3, 20, 0});
    Frame();
    EXPECT_NEAR(PositionOf(body).x, 3, 1e-4f);
    // The step adds gravity to the kept velocity first and then moves by the result. With -5 after
    // 30 frames, that gives 20 + (-5 - 0.167) / 60, about 19.914. A body that lost its velocity in
    // the move would end near 19.997.
    EXPECT_NEAR(PositionOf(body).y, 20 + (velocity.y - 10.0f / 60) / 60, 1e-3f);
}

TEST_F(PhysicsBodiesTest, LayersThatIgnoreEachOtherPassThrough) {
    struct Case {
        const char* name;
        int ignoreAtFrame;  // -1: never
        bool fallsThrough;
    };
    // The third case switches the layers off after 90 frames, when the box already rests on the
    // slab, so a standing contact has to be dropped and the box has to start falling again. The 90
    // frames left are ample to pass the slab, whose underside is at -1.
    const Case cases[] = {{"colliding", -1, false}, {"ignored from the start", 0, true}, {"ignored once resting", 90, true}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slabs are 20 wide, so a spacing of 30 keeps neighbouring cases apart.
        x += 30;
        BoxCollider2D& ground = Ground(x);
        ground.gameObject().SetLayer(9);
        Rigidbody2D& box = DynamicBox("box", {x, 1}, {1, 1});
        box.gameObject().SetLayer(8);
        for (int frame = 0; frame < 180; ++frame) {
            if (frame == c.ignoreAtFrame) physics.IgnoreLayerCollision(8, 9);
            Frame();
        }
        if (c.fallsThrough) {
            EXPECT_LT(PositionOf(box).y, -2);
        } else {
            EXPECT_NEAR(PositionOf(box).y, 0.5f, 0.03f);
        }
        // The layer setting belongs to the shared physics world, so it is restored here; otherwise
        // it would carry over into the next case.
        physics.IgnoreLayerCollision(8, 9, false);
        scene.Destroy(&ground.gameObject());
        scene.Destroy(&box.gameObject());
    }
}

}  // namespace
}  // namespace eng::physics_test
