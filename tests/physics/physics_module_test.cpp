/*
 * Checks that 2D physics components can be built from JSON templates. The fixture class registers
 * the component types on a Resources object; Build compiles a JSON string against it and
 * instantiates the result in the scene, and Part fetches a component from the built tree. A log
 * capture runs alongside, because a bad field is reported as a log line while the component is
 * still created with its default. The tests therefore judge two results: the values on the live
 * components and the lines in the log.
 */
#include "engine/physics/physics_module.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "tests/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

namespace eng::physics_test {
namespace {

class PhysicsTemplateTest : public PhysicsTest {
public:
    // Registration has to come before Build, which compiles templates that name these component
    // types.
    PhysicsTemplateTest() {
        RegisterPhysicsComponents(resources.components());
        log.emplace();
    }

    // The compiled template is a local, so the returned object lives on in the scene without it.
    // Both results are dereferenced unchecked, so json must parse and compile.
    GameObject& Build(const char* json) {
        auto compiled = Template::Compile(nlohmann::json::parse(json), "Test/Doll", resources);
        return *Instantiate(scene, *compiled);
    }
    // Path and component must exist under root: neither lookup is checked before it is
    // dereferenced.
    template <class T>
    T& Part(GameObject& root, const char* path) {
        return *root.transform().Find(path)->gameObject().GetComponent<T>();
    }

    Resources resources{{}};
    // Optional so that the constructor body can start the capture after registration; a plain
    // member would already be listening by then.
    std::optional<test::LogCapture> log;
};

TEST_F(PhysicsTemplateTest, FieldsFillTheComponents) {
    GameObject& doll = Build(R"({"name": "Doll", "children": [
        {"name": "Upper", "position": [0, 2], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2.5, "gravityScale": 0.5, "simulated": false,
             "drag": 0.1, "angularDrag": 0.2, "sleepMode": "StartAsleep"},
            {"type": "BoxCollider2D", "size": [0.5, 1], "offset": [0, 0.25], "isTrigger": true}]},
        {"name": "Lower", "components": [
            {"type": "Rigidbody2D"},
            {"type": "CircleCollider2D", "radius": 0.3, "enabled": false},
            {"type": "HingeJoint2D", "connectedBody": "Upper", "anchor": [0, 0.5], "connectedAnchor": [0, -0.5],
             "useLimits": true, "lowerAngle": 20, "upperAngle": -10, "referenceAngle": 5, "enabled": false}]},
        {"name": "Shape", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]}]})");
    // An empty log shows that no field was rejected, so a wrong value below cannot be blamed on a
    // reported fallback.
    EXPECT_TRUE(log->lines().empty());

    const auto& upperBody = Part<Rigidbody2D>(doll, "Upper");
    EXPECT_EQ(upperBody.bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(upperBody.mass(), 2.5f);
    EXPECT_FLOAT_EQ(upperBody.gravityScale(), 0.5f);
    EXPECT_FALSE(upperBody.simulated());
    EXPECT_FLOAT_EQ(upperBody.drag(), 0.1f);
    EXPECT_FLOAT_EQ(upperBody.angularDrag(), 0.2f);
    EXPECT_EQ(upperBody.sleepMode(), RigidbodySleepMode2D::StartAsleep);

    const auto& box = Part<BoxCollider2D>(doll, "Upper");
    EXPECT_EQ(box.size(), (Vec2{0.5f, 1}));
    EXPECT_EQ(box.offset(), (Vec2{0, 0.25f}));
    EXPECT_TRUE(box.isTrigger());

    const auto& circle = Part<CircleCollider2D>(doll, "Lower");
    EXPECT_FLOAT_EQ(circle.radius(), 0.3f);
    EXPECT_FALSE(circle.enabled());

    const auto& hinge = Part<HingeJoint2D>(doll, "Lower");
    // The template gives the body as the string "Upper"; it must resolve to the component on the
    // instantiated sibling.
    EXPECT_EQ(hinge.connectedBody(), &upperBody);
    EXPECT_EQ(hinge.anchor(), (Vec2{0, 0.5f}));
    EXPECT_EQ(hinge.connectedAnchor(), (Vec2{0, -0.5f}));
    EXPECT_TRUE(hinge.useLimits());
    // The template has the limits the wrong way round, lower 20 and upper -10, and they come back
    // in order.
    EXPECT_FLOAT_EQ(hinge.lowerAngle(), -10);
    EXPECT_FLOAT_EQ(hinge.upperAngle(), 20);
    EXPECT_FLOAT_EQ(hinge.referenceAngle(), 5);
    EXPECT_FALSE(hinge.enabled());

    EXPECT_EQ(Part<PolygonCollider2D>(doll, "Shape").points(), (std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}));
}

TEST_F(PhysicsTemplateTest, AStartAsleepBodyFromATemplateWaitsForItsWakeUp) {
    GameObject& limb = Build(R"({"position": [0, 5], "components": [
        {"type": "Rigidbody2D", "sleepMode": "StartAsleep"}, {"type": "BoxCollider2D"}]})");
    // Half a second at 60 frames a second. The height is compared exactly, since a sleeping body
    // must not drift at all.
    Frames(30);
    EXPECT_EQ(limb.transform().position().y, 5);
    limb.GetComponent<Rigidbody2D>()->WakeUp();
    Frames(30);
    EXPECT_LT(limb.transform().position().y, 5);
}

TEST_F(PhysicsTemplateTest, BadFieldsKeepTheirDefaultsAndAreReported) {
    struct Case {
        const char* component;
        // Text the log line must contain. For the hinge it is the unresolved name "Nowhere", not
        // the field's own name.
        const char* field;
        std::function<bool(const GameObject&)> keptDefault;
    };
    // One bad entry among the polygon's points discards the whole list, not just that entry.
    const Case cases[] = {
        {R"({"type": "BoxCollider2D", "size": "big"})", "size",
         [](const GameObject& o) { return o.GetComponent<BoxCollider2D>()->size() == Vec2{1, 1}; }},
        {R"({"type": "CircleCollider2D", "radius": [1]})", "radius",
         [](const GameObject& o) { return o.GetComponent<CircleCollider2D>()->radius() == 0.5f; }},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], "x", [1, 1]]})", "points",
         [](const GameObject& o) { return o.GetComponent<PolygonCollider2D>()->points().empty(); }},
        {R"({"type": "Rigidbody2D", "bodyType": "Floaty"})", "bodyType",
         [](const GameObject& o) { return o.GetComponent<Rigidbody2D>()->bodyType() == RigidbodyType2D::Dynamic; }},
        {R"({"type": "HingeJoint2D", "connectedBody": "Nowhere"})", "Nowhere",
         [](const GameObject& o) { return o.GetComponent<HingeJoint2D>()->connectedBody() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // Drops what earlier cases logged, their cleanup frame included, so the count of one
        // belongs to this case.
        log->Clear();
        GameObject& object = Build((std::string(R"({"components": [)") + c.component + "]}").c_str());
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_EQ(log->lines().size(), 1u);
        EXPECT_NE(log->lines()[0].find(c.field), std::string::npos) << log->lines()[0];
        EXPECT_TRUE(c.keptDefault(object));
        // Destruction is carried out at the end of a frame, so a frame is run before the next case
        // builds its object.
        scene.Destroy(&object);
        Frame();
    }
}

}  // namespace
}  // namespace eng::physics_test
