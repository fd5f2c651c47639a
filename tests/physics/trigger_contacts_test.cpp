/*
 * Checks which trigger callbacks arrive, on which objects and in what order, as colliders meet,
 * part, change layer or disappear. ContactLog components write each callback into a shared list,
 * and TakeContacts empties that list, so every comparison covers just the lines since the last
 * one. Contacts found by the physics step arrive during Frame, while disabling a collider or
 * deactivating its object outside a callback reports at once. The last two tests build their own
 * scene to control when the physics system appears and goes away.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/physics/physics_fixture.h"

namespace eng::physics_test {
namespace {

using Lines = std::vector<std::string>;

class PhysicsTriggersTest : public PhysicsTest {};

TEST_F(PhysicsTriggersTest, CodeMovedTriggersReportEnterAndExitOnceToBothSides) {
    BoxCollider2D& a = LoggedTrigger("a", {0, 0});
    LoggedTrigger("b", {5, 0});
    Frame();
    EXPECT_EQ(TakeContacts(), Lines{});

    // Box a now spans x 4 to 5 and b starts at 4.5, so they overlap. Running three frames shows
    // that a lasting contact is reported once.
    MoveTo(a, {4.5f, 0});
    Frames(3);
    EXPECT_EQ(TakeContacts(), (Lines{"a enter b", "b enter a"}));

    MoveTo(a, {4.6f, 0.2f});
    Frames(2);
    EXPECT_EQ(TakeContacts(), Lines{}) << "moving while touching is no new contact";

    MoveTo(a, {0, 0});
    Frames(3);
    EXPECT_EQ(TakeContacts(), (Lines{"a exit b", "b exit a"}));
}

// A pair reports as soon as one side is a trigger, with or without rigid bodies, and the solid
// side hears it too. Only the first object logs, so each report is a single line.
TEST_F(PhysicsTriggersTest, PairsReportWhenAtLeastOneIsATriggerWhateverTheBodies) {
    enum class Body { None, Kinematic, DynamicWithoutGravity };
    struct Case {
        const char* name;
        bool firstTrigger;
        Body firstBody;
        bool secondTrigger;
        Body secondBody;
        bool reports;
    };
    const Case cases[] = {
        {"two static triggers", true, Body::None, true, Body::None, true},
        {"trigger and static solid", true, Body::None, false, Body::None, true},
        {"static solid and trigger", false, Body::None, true, Body::None, true},
        {"two static solids", false, Body::None, false, Body::None, false},
        {"kinematic trigger and static solid", true, Body::Kinematic, false, Body::None, true},
        {"dynamic trigger and kinematic trigger", true, Body::DynamicWithoutGravity, true, Body::Kinematic, true},
    };
    // Without a body the collider is static. Gravity is turned off so a dynamic body stays where
    // the test puts it.
    auto give = [](BoxCollider2D& box, Body body) {
        if (body == Body::None) return;
        auto& rigidbody = box.gameObject().AddComponent<Rigidbody2D>();
        rigidbody.SetBodyType(body == Body::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
        rigidbody.SetGravityScale(0);
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier pairs stay in the scene. A pair takes up x - 0.5 to x + 3.5, so steps of 10 keep
        // the cases from touching one another.
        x += 10;
        BoxCollider2D& first = Box("first", {x, 0}, {1, 1}, c.firstTrigger);
        BoxCollider2D& second = Box("second", {x + 3, 0}, {1, 1}, c.secondTrigger);
        first.gameObject().AddComponent<ContactLog>(contacts);
        give(first, c.firstBody);
        give(second, c.secondBody);
        Frame();
        // The boxes start 2 apart; this shift of 2.5 makes them overlap by 0.5.
        MoveTo(first, {x + 2.5f, 0});
        Frame();
        EXPECT_EQ(TakeContacts(), c.reports ? Lines{"first enter second"} : Lines{});
        MoveTo(first, {x, 0});
        Frame();
        EXPECT_EQ(TakeContacts(), c.reports ? Lines{"first exit second"} : Lines{});
    }
}

// The contact belongs to the hand's collider, yet the body above it hears it as well, after the
// hand. The coin is told about the hand, the collider's own object, and not about the body.
TEST_F(PhysicsTriggersTest, TheRigidBodysObjectHearsItsChildColliders) {
    GameObject& body = Object("body", {0, 0});
    // Kinematic, so gravity does not pull the body and its hand away from the coin.
    body.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    body.AddComponent<ContactLog>(contacts);
    GameObject& hand = Object("hand", {1, 0}, &body.transform());
    hand.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    hand.AddComponent<ContactLog>(contacts);
    LoggedTrigger("coin", {1.5f, 0});
    Frame();
    EXPECT_EQ(TakeContacts(), (Lines{"hand enter coin", "body enter coin", "coin enter hand"}));
}

TEST_F(PhysicsTriggersTest, DifferentShapesTouchExactly) {
    auto& ball = Object("ball", {0, 0}).AddComponent<CircleCollider2D>();
    ball.SetRadius(0.5f);
    ball.SetIsTrigger(true);
    ball.gameObject().AddComponent<ContactLog>(contacts);
    BoxCollider2D& box = Box("box", {1.1f, 0}, {1, 1});
    Frame();
    EXPECT_EQ(TakeContacts(), Lines{}) << "a 0.1 gap is no contact";
    // The box's nearest corner is at (0.45, 0.45), about 0.64 from the centre and outside the
    // radius 0.5, although the two bounding boxes overlap. A test of bounds alone would report a
    // contact here.
    MoveTo(box, {0.95f, 0.95f});
    Frame();
    EXPECT_EQ(TakeContacts(), Lines{}) << "the box's corner stays outside the circle";
    // The box's left side is now at 0.4, inside the radius.
    MoveTo(box, {0.9f, 0});
    Frame();
    EXPECT_EQ(TakeContacts(), Lines{"ball enter box"});
}

// Each way of taking a touching collider away ends its contact; the exit reaches whoever is
// still there to hear it.
TEST_F(PhysicsTriggersTest, TakingAColliderAwayEndsItsContacts) {
    struct Case {
        const char* name;
        std::function<void(Scene&, BoxCollider2D&)> takeAway;
        // Lines present right after the change, before another frame runs.
        Lines atOnce;
        Lines afterFrame;
    };
    // A disabled collider leaves its object active, so both sides hear the exit; a deactivated
    // object no longer listens, so only b does. Destruction waits for the end of the frame, and so
    // do its exits. When just the collider is destroyed, a's object survives and still hears its
    // own exit.
    const Case cases[] = {
        {"collider disabled", [](Scene&, BoxCollider2D& a) { a.SetEnabled(false); }, {"a exit b", "b exit a"}, {}},
        {"object deactivated", [](Scene&, BoxCollider2D& a) { a.gameObject().SetActive(false); }, {"b exit a"}, {}},
        {"object destroyed", [](Scene& scene, BoxCollider2D& a) { scene.Destroy(&a.gameObject()); }, {}, {"b exit a"}},
        {"collider destroyed", [](Scene& scene, BoxCollider2D& a) { scene.Destroy(&a); }, {}, {"a exit b", "b exit a"}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10;
        BoxCollider2D& a = LoggedTrigger("a", {x, 0});
        // Held as Refs because one case has already destroyed a's object by the time the cleanup
        // below asks for it.
        const Ref<GameObject> aObject(a.gameObject());
        const Ref<GameObject> bObject(LoggedTrigger("b", {x + 0.5f, 0}).gameObject());
        Frame();
        EXPECT_EQ(TakeContacts(), (Lines{"a enter b", "b enter a"}));
        c.takeAway(scene, a);
        EXPECT_EQ(TakeContacts(), c.atOnce);
        Frame();
        EXPECT_EQ(TakeContacts(), c.afterFrame);
        // One more frame shows that the exits are not repeated.
        Frame();
        EXPECT_EQ(TakeContacts(), Lines{});
        scene.Destroy(aObject.get());
        scene.Destroy(bObject.get());
        Frame();
        // Throws away any exits the cleanup caused, so the next case starts with an empty list.
        TakeContacts();
    }
}

TEST_F(PhysicsTriggersTest, AReenabledColliderTouchesAgain) {
    BoxCollider2D& a = LoggedTrigger("a", {0, 0});
    LoggedTrigger("b", {0.5f, 0});
    Frame();
    a.SetEnabled(false);
    Frame();
    // Drops the first enter and the exit, leaving just the lines that follow the re-enabling.
    TakeContacts();
    a.SetEnabled(true);
    Frame();
    // The order of the two sides is left open here.
    EXPECT_THAT(TakeContacts(), ::testing::UnorderedElementsAre("a enter b", "b enter a"));
}

// Destroys itself and whatever it touches, as a pickup does.
class DestroyOnEnter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        scene().Destroy(&other.gameObject());
        scene().Destroy(&gameObject());
    }
};

// The bomb overlaps x and y by 0.2 on either side, while x and y are apart. Its contact with x
// marks both for destruction, so neither logs anything. When y's contact comes up the bomb is
// already leaving and does not react, which is why y survives to hear the enter and then the exit.
TEST_F(PhysicsTriggersTest, DispatchSurvivesDestructionInsideACallback) {
    BoxCollider2D& bomb = Box("bomb", {0, 0}, {1, 1}, true);
    bomb.gameObject().AddComponent<DestroyOnEnter>();
    // Added after DestroyOnEnter, and still no "bomb enter x" is expected: the object is already
    // on its way out when the log's turn comes.
    bomb.gameObject().AddComponent<ContactLog>(contacts);
    LoggedTrigger("x", {-0.8f, 0});
    LoggedTrigger("y", {0.8f, 0});
    const std::size_t before = scene.objectCount();
    Frame();
    EXPECT_EQ(TakeContacts(), (Lines{"y enter bomb", "y exit bomb"}))
        << "objects on their way out hear nothing; the survivor hears the exit when the bomb goes";
    // The bomb and x are gone; y is still there.
    EXPECT_EQ(scene.objectCount(), before - 2);
    Frames(2);
    EXPECT_EQ(TakeContacts(), Lines{});
}

// Disables the collider it touches from inside the enter callback.
class DisableOnEnter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override { other.SetEnabled(false); }
};

// The collider of b is disabled while "a enter b" is being delivered. The matching "b enter a"
// must still come before either exit, so no side hears an exit without its enter, and everything
// arrives within the same frame.
TEST_F(PhysicsTriggersTest, ADisableInsideACallbackQueuesItsExitsBehindTheEnters) {
    BoxCollider2D& a = LoggedTrigger("a", {0, 0});
    a.gameObject().AddComponent<DisableOnEnter>();
    LoggedTrigger("b", {0.5f, 0});
    Frame();
    EXPECT_EQ(TakeContacts(), (Lines{"a enter b", "b enter a", "a exit b", "b exit a"}));
    Frame();
    EXPECT_EQ(TakeContacts(), Lines{});
}

TEST_F(PhysicsTriggersTest, IgnoredLayersReportNoContact) {
    BoxCollider2D& a = LoggedTrigger("a", {0, 0});
    BoxCollider2D& b = LoggedTrigger("b", {0.5f, 0});
    a.gameObject().SetLayer(8);
    b.gameObject().SetLayer(9);
    // The two layers may be given in either order: set as (9, 8) here, lifted as (8, 9) below.
    physics.IgnoreLayerCollision(9, 8);
    Frame();
    EXPECT_EQ(TakeContacts(), Lines{});
    physics.IgnoreLayerCollision(8, 9, false);
    Frame();
    EXPECT_EQ(TakeContacts(), (Lines{"a enter b", "b enter a"}));
    // Ignoring the layers while the boxes overlap ends the running contact with ordinary exits.
    physics.IgnoreLayerCollision(8, 9);
    Frame();
    EXPECT_EQ(TakeContacts(), (Lines{"a exit b", "b exit a"}));
    // Layers 8 and 10 are not ignored, so the pair touches again without having moved.
    b.gameObject().SetLayer(10);
    Frame();
    EXPECT_EQ(TakeContacts(), (Lines{"a enter b", "b enter a"})) << "a collider on a new layer is filtered anew";
}

// The zone covers y -0.5 to 0.5 and the stone starts above it. As a trigger the zone does not stop
// the solid stone, so after two seconds it must be well below.
TEST_F(PhysicsTriggersTest, ABodyFallingThroughATriggerEntersAndLeavesOnce) {
    LoggedTrigger("zone", {0, 0}, {4, 1});
    GameObject& stone = Object("stone", {0, 3});
    stone.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    stone.AddComponent<Rigidbody2D>();
    Frames(120);
    EXPECT_EQ(TakeContacts(), (Lines{"zone enter stone", "zone exit stone"}));
    EXPECT_LT(stone.transform().position().y, -5);
}

TEST(PhysicsProvisionTest, CollidersMadeBeforeThePhysicsWasProvidedJoinAtTheFirstStep) {
    Time time;
    Scene scene(time);
    std::vector<std::string> lines;
    // Both objects sit at the origin, so they overlap as soon as the physics takes them in.
    for (const char* name : {"a", "b"}) {
        GameObject& object = scene.CreateObject(name);
        object.AddComponent<BoxCollider2D>().SetIsTrigger(true);
        object.AddComponent<ContactLog>(lines);
    }
    Physics2D physics;
    scene.Provide<Physics2D>(&physics);
    // Stepped directly: the step itself has to adopt the colliders and deliver the callbacks.
    physics.Step(scene, 1.0f / 60.0f);
    EXPECT_EQ(lines, (Lines{"a enter b", "b enter a"}));
    // The physics is declared after the scene and so destroyed before it; withdrawing it keeps the
    // scene from holding a pointer to a dead system.
    scene.Provide<Physics2D>(nullptr);
}

TEST(PhysicsProvisionTest, ComponentsOutliveThePhysicsSystem) {
    Time time;
    Scene scene(time);
    auto physics = std::make_unique<Physics2D>();
    scene.Provide<Physics2D>(physics.get());
    GameObject& object = scene.CreateObject("body");
    object.AddComponent<Rigidbody2D>();
    object.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    // Overlaps the first object, so a contact is running when the physics goes away.
    GameObject& other = scene.CreateObject("other");
    other.AddComponent<BoxCollider2D>();
    physics->Step(scene, 1.0f / 60.0f);
    // Withdrawn first and destroyed second, so the scene never offers a deleted system to its
    // components.
    scene.Provide<Physics2D>(nullptr);
    physics.reset();
    EXPECT_FLOAT_EQ(object.GetComponent<BoxCollider2D>()->bounds().width, 1.0f) << "geometry needs no physics";
    // From here on the components act with no physics behind them: disabling, adding a force and
    // being destroyed must all get by without it.
    object.GetComponent<BoxCollider2D>()->SetEnabled(false);
    object.GetComponent<Rigidbody2D>()->AddForce({1, 0});
    scene.Destroy(&object);
    scene.EndFrame();
}

}  // namespace
}  // namespace eng::physics_test
