/*
 * Point, ray and area queries are asked of small scenes and checked against positions worked out
 * by hand. Several tests tabulate cases, run the query for each row under a SCOPED_TRACE that
 * identifies it, and compare the collider found with the expected one. Queries mostly run straight
 * after objects are built or changed, with no frame between, so the tests also rely on such
 * changes reaching the physics world by the next query. One fixture starts with three boxes in a
 * row, the other with an empty scene.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

namespace eng::physics_test {
namespace {

constexpr int kLayerA = 8;
constexpr int kLayerB = 9;
// Layers are numbers but queries take bit sets, so layer 8 becomes 1 << 8 = 256; a mask of 0
// matches no layer.
constexpr int kMaskA = 1 << kLayerA;
constexpr int kMaskB = 1 << kLayerB;

class PhysicsQueriesTest : public PhysicsTest {};

// A null collider becomes "nothing", so case tables can state a miss as just another name.
std::string NameOf(const Collider2D* collider) { return collider ? collider->gameObject().name() : "nothing"; }

// Unit boxes along +x: "near" (layer A) at x = 3, "middle" (layer B) at 6, "far" (layer A) at 9.
class PhysicsRaycastTest : public PhysicsTest {
protected:
    PhysicsRaycastTest() {
        // With half a unit to each side of its centre, this box spans x 2.5 to 3.5, the next 5.5
        // to 6.5 and the last 8.5 to 9.5. The distances expected below are measured to these
        // faces.
        Box("near", {3, 0}, {1, 1}).gameObject().SetLayer(kLayerA);
        Box("middle", {6, 0}, {1, 1}, true).gameObject().SetLayer(kLayerB);
        Box("far", {9, 0}, {1, 1}).gameObject().SetLayer(kLayerA);
    }
};

TEST_F(PhysicsRaycastTest, ReturnsTheNearestHitOfTheMask) {
    struct Case {
        Vec2 origin;
        Vec2 direction;
        float distance;
        int mask;
        const char* hit;
        float hitDistance;
    };
    // Expected distances run from the origin to the first face met. From x = 7 heading left with
    // mask A, the ray passes through the middle box, which is on layer B, and meets the near one
    // at 3.5, so 7 - 3.5 = 3.5. A reach of 2.4 ends just before the face at 2.5.
    const Case cases[] = {
        {{0, 0}, {1, 0}, Physics2D::kInfiniteDistance, Layers::kAllLayers, "near", 2.5f},
        {{0, 0}, {4, 0}, Physics2D::kInfiniteDistance, Layers::kAllLayers, "near", 2.5f},  // direction's length ignored
        {{0, 0}, {1, 0}, 100, kMaskB, "middle", 5.5f},                                      // triggers are hit too
        {{7, 0}, {1, 0}, 100, kMaskA, "far", 1.5f},
        {{7, 0}, {-1, 0}, 100, kMaskA, "near", 3.5f},
        {{0, 0}, {1, 0}, 2.4f, Layers::kAllLayers, "nothing", 0},
        {{0, 0}, {1, 0}, 100, 0, "nothing", 0},
        {{0, 0}, {-1, 0}, 100, Layers::kAllLayers, "nothing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hit) + " from x " + std::to_string(c.origin.x) + " along x " +
                     std::to_string(c.direction.x) + " mask " + std::to_string(c.mask));
        const RaycastHit2D hit = physics.Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit.collider), c.hit);
        // On a miss the row's hitDistance is only a filler and is not compared.
        if (hit) {
            EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
        }
    }
}

TEST_F(PhysicsRaycastTest, DescribesTheHit) {
    const RaycastHit2D hit = physics.Raycast({0, 0.25f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 0, 1e-5f);
    // The fraction is the share of the ray's reach used up: 2.5 of 10.
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-5f);
}

TEST_F(PhysicsRaycastTest, AZeroDirectionAsksWhatContainsTheOrigin) {
    struct Case {
        Vec2 origin;
        int mask;
        const char* hit;
    };
    // The points in the last two rows lie just outside: x = 4.6 is in the gap between 3.5 and 5.5,
    // and y = 0.6 is above the top face at 0.5.
    const Case cases[] = {
        {{3.2f, 0.3f}, Layers::kAllLayers, "near"},
        {{6, 0}, Layers::kAllLayers, "middle"},
        {{6, 0}, kMaskA, "nothing"},
        {{4.6f, 0}, Layers::kAllLayers, "nothing"},
        {{3, 0.6f}, Layers::kAllLayers, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.origin.x) + ", " + std::to_string(c.origin.y));
        const RaycastHit2D hit = physics.Raycast(c.origin, {0, 0}, 100, c.mask);
        EXPECT_EQ(NameOf(hit.collider), c.hit);
        if (!hit) continue;
        // With no direction there is no surface to report, so the hit carries the origin itself,
        // distance zero and a zero normal. These are compared exactly because nothing is computed
        // along a ray.
        EXPECT_EQ(hit.point, c.origin);
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_EQ(hit.normal, Vec2{});
        EXPECT_EQ(NameOf(physics.OverlapPoint(c.origin, c.mask)), c.hit);
    }
}

TEST_F(PhysicsRaycastTest, ARayStartingInsideAColliderHitsItAtTheOriginUnlessToldNotTo) {
    RaycastHit2D hit = physics.Raycast({3, 0}, {1, 0});
    EXPECT_EQ(NameOf(hit.collider), "near");
    EXPECT_EQ(hit.distance, 0.0f);
    // No face was crossed, so the normal is the ray's direction reversed.
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));

    // The near box, which contains the origin, is now passed over, and the ray goes on to the
    // middle box's face: 5.5 - 3 = 2.5.
    physics.SetQueriesStartInColliders(false);
    hit = physics.Raycast({3, 0}, {1, 0});
    EXPECT_EQ(NameOf(hit.collider), "middle");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, SeesCollidersCreatedAndMovedThisFrameBeforeAnyStep) {
    // Spans x 1 to 2, in front of the near box. No Frame call follows in this test, so each query
    // has to pick up the creation, the move and the disabling by itself.
    BoxCollider2D& late = Box("late", {1.5f, 0}, {1, 1});
    EXPECT_EQ(NameOf(physics.Raycast({0, 0}, {1, 0}).collider), "late");
    MoveTo(late, {1.5f, 5});
    EXPECT_EQ(NameOf(physics.Raycast({0, 0}, {1, 0}).collider), "near");
    EXPECT_EQ(NameOf(physics.Raycast({1.5f, 5}, {0, 0}).collider), "late");
    late.SetEnabled(false);
    EXPECT_EQ(NameOf(physics.Raycast({1.5f, 5}, {0, 0}).collider), "nothing");
}

TEST_F(PhysicsRaycastTest, AnInfiniteRayReachesFarWithoutLosingPrecision) {
    // At y = 40 the ray clears the three boxes around y = 0. The box is 2 wide, so its face is at
    // 5000 - 1 = 4999.
    Box("distant", {5000, 40}, {2, 2});
    const RaycastHit2D hit = physics.Raycast({0, 40}, {1, 0});
    ASSERT_EQ(NameOf(hit.collider), "distant");
    EXPECT_NEAR(hit.distance, 4999, 1e-2f);
    EXPECT_NEAR(hit.point.y, 40, 1e-3f);
}

TEST_F(PhysicsQueriesTest, AmongOverlappingCandidatesTheOldestWins) {
    // Both boxes cover the same square, so the ray meets them at the same distance and only
    // creation order can decide.
    Box("first", {0, 0}, {2, 2});
    Box("second", {0, 0}, {2, 2});
    EXPECT_EQ(NameOf(physics.OverlapPoint({0, 0})), "first");
    EXPECT_EQ(NameOf(physics.Raycast({-5, 0}, {1, 0}).collider), "first");
}

// Shapes follow the whole transform: position, rotation, scale, parents and offsets.
TEST_F(PhysicsQueriesTest, ShapesFollowTheirTransforms) {
    struct Case {
        const char* name;
        // Builds the shape when its row runs, not when the table is made, so that only one row's
        // shape is in the scene at a time.
        std::function<Collider2D&(PhysicsTest&)> make;
        Vec2 min, max;
    };
    const Case cases[] = {
        {"box with offset",
         [](PhysicsTest& t) -> Collider2D& {
             BoxCollider2D& box = t.Box("box", {0, 0}, {2, 1});
             box.SetOffset({1, 0});
             return box;
         },
         {0, -0.5f},
         {2, 0.5f}},
        {"box turned 90 and stretched along its x",
         [](PhysicsTest& t) -> Collider2D& {
             // Scale acts along the box's own x before the turn, so the length of 4 ends up along
             // world y: y -2 to 2, while x stays 1 wide around 10.
             BoxCollider2D& box = t.Box("box", {10, 0}, {1, 1});
             box.transform().SetLocalRotation(90);
             box.transform().SetLocalScale({4, 1, 1});
             return box;
         },
         {9.5f, -2},
         {10.5f, 2}},
        {"box turned 45",
         [](PhysicsTest& t) -> Collider2D& {
             // A unit square's corner is 0.5 * sqrt(2) = 0.70711 from its centre, and the turn
             // points the corners along the axes.
             BoxCollider2D& box = t.Box("box", {0, 0}, {1, 1});
             box.transform().SetLocalRotation(45);
             return box;
         },
         {-0.70711f, -0.70711f},
         {0.70711f, 0.70711f}},
        {"box under a scaled, turned parent",
         [](PhysicsTest& t) -> Collider2D& {
             GameObject& parent = t.Object("parent", {5, 0});
             parent.transform().SetLocalScale({2, 2, 1});
             parent.transform().SetLocalRotation(90);
             GameObject& child = t.scene.CreateObject("child", &parent.transform());
             // The parent's scale makes the offset (2, 0) and its turn makes that (0, 2), so the
             // child sits at (5, 2). Its unit box doubles to 2 by 2, giving x 4 to 6 and y 1 to 3.
             child.transform().SetLocalPosition({1, 0, 0});
             return child.AddComponent<BoxCollider2D>();
         },
         {4, 1},
         {6, 3}},
        {"circle stays round with the larger scale",
         [](PhysicsTest& t) -> Collider2D& {
             GameObject& object = t.Object("circle", {0, 0});
             // A radius of 0.5 times the larger scale, 3, gives 1.5 in both directions.
             object.transform().SetLocalScale({1, 3, 1});
             return object.AddComponent<CircleCollider2D>();
         },
         {-1.5f, -1.5f},
         {1.5f, 1.5f}},
        {"triangle",
         [](PhysicsTest& t) -> Collider2D& {
             auto& polygon = t.Object("triangle", {1, 1}).AddComponent<PolygonCollider2D>();
             const Vec2 points[] = {{0, 0}, {2, 0}, {1, 1}};
             polygon.SetPoints(points);
             return polygon;
         },
         {1, 1},
         {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider2D& collider = c.make(*this);
        const Bounds2D bounds = collider.bounds();
        EXPECT_NEAR(bounds.min().x, c.min.x, 1e-4f);
        EXPECT_NEAR(bounds.min().y, c.min.y, 1e-4f);
        EXPECT_NEAR(bounds.max().x, c.max.x, 1e-4f);
        EXPECT_NEAR(bounds.max().y, c.max.y, 1e-4f);
        // The simulated shape agrees with the geometry: it ends where the bounds end.
        const Vec2 centre = bounds.center();
        EXPECT_EQ(physics.OverlapPoint(centre), &collider);
        EXPECT_EQ(physics.OverlapPoint({c.max.x + 0.01f, centre.y}), nullptr);
        // Falls from 5 above the top through the centre. Each shape in the table has its highest
        // point on that line, so the hit must land on the top of the bounds.
        const RaycastHit2D fromAbove = physics.Raycast({centre.x, c.max.y + 5}, {0, -1});
        EXPECT_EQ(fromAbove.collider, &collider);
        EXPECT_NEAR(fromAbove.point.y, c.max.y, 1e-3f);
        // Leaves the scene empty for the next row, whose shape may cover the same place. The
        // collider and its parent are still read after this Destroy call, so the removal has to
        // wait for Frame.
        scene.Destroy(&collider.gameObject());
        if (collider.transform().parent()) scene.Destroy(&collider.transform().parent()->gameObject());
        Frame();
    }
}

TEST_F(PhysicsQueriesTest, AConcavePolygonIsCutIntoAFanFromItsFirstPoint) {
    auto& l = Object("L", {0, 0}).AddComponent<PolygonCollider2D>();
    // The fan works because (0, 0) sees every other point in a straight line. It yields four
    // triangles, two for each arm, which leave the square from (1, 1) to (2, 2) empty.
    const Vec2 outline[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    l.SetPoints(outline);
    struct Case {
        Vec2 point;
        bool inside;
    };
    // (0.5, 0.5) lies on the edge shared by two triangles of the fan and must still count as
    // inside.
    const Case cases[] = {{{1.5f, 0.5f}, true}, {{0.5f, 1.5f}, true}, {{0.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        EXPECT_EQ(physics.OverlapPoint(c.point) != nullptr, c.inside);
        // The collider's own test must agree with the physics world's answer.
        EXPECT_EQ(l.OverlapPoint(c.point), c.inside);
    }
    // Drops through the empty square and lands on the lower arm's top at y = 1.
    const RaycastHit2D intoTheNotch = physics.Raycast({1.5f, 5}, {0, -1});
    EXPECT_NEAR(intoTheNotch.point.y, 1, 1e-4f);
}

TEST_F(PhysicsQueriesTest, OverlapQueriesTestTheirShapes) {
    Box("box", {0, 0}, {1, 1}).gameObject().SetLayer(kLayerA);
    struct Case {
        const char* name;
        std::function<Collider2D*(Physics2D&)> query;
        bool hits;
    };
    // The box's right face is at x = 0.5. A circle at 1.2 is 0.7 away, so radius 0.8 reaches it
    // and 0.6 does not. A unit box at 1.1 starts at 0.6 and misses, but turned 45 its corner
    // reaches 1.1 - 0.707 = 0.393.
    const Case cases[] = {
        {"circle reaching the box", [](Physics2D& p) { return p.OverlapCircle({1.2f, 0}, 0.8f); }, true},
        {"circle short of it", [](Physics2D& p) { return p.OverlapCircle({1.2f, 0}, 0.6f); }, false},
        {"box beside it", [](Physics2D& p) { return p.OverlapBox({1.1f, 0}, {1, 1}, 0); }, false},
        {"the same box turned 45", [](Physics2D& p) { return p.OverlapBox({1.1f, 0}, {1, 1}, 45); }, true},
        {"area over its corner", [](Physics2D& p) { return p.OverlapArea({3, 3}, {0.4f, 0.4f}); }, true},
        {"area past its corner", [](Physics2D& p) { return p.OverlapArea({0.6f, 0.6f}, {3, 3}); }, false},
        {"circle of another layer", [](Physics2D& p) { return p.OverlapCircle({0, 0}, 1, kMaskB); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.query(physics) != nullptr, c.hits);
    }
}

TEST_F(PhysicsQueriesTest, OverlapAreaAllListsEachColliderInTheAreaOnceOldestFirst) {
    // Enabled in this order: the concave one is cut into several fixtures.
    auto& notch = Object("notch", {4, 0}).AddComponent<PolygonCollider2D>();
    const Vec2 outline[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    notch.SetPoints(outline);
    Box("first", {1, 1}, {1, 1});
    Box("beyond", {20, 1}, {1, 1});
    Box("other layer", {2, 1}, {1, 1}).gameObject().SetLayer(kLayerB);
    Object("round", {8, 1}).AddComponent<CircleCollider2D>().SetRadius(1);
    // Starts with five nulls, more than a row can find, and is reused for each row, so stale
    // entries would show up if a query appended to the list or failed to shrink it.
    std::vector<Collider2D*> found{nullptr, nullptr, nullptr, nullptr, nullptr};
    struct Case {
        const char* name;
        Vec2 cornerA, cornerB;
        int mask;
        std::vector<std::string> expected;
    };
    // Names come in creation order, not by position: the notch at x = 4 precedes the box at x = 1.
    // In the circle row, the area's closest corner (8.8, 1.8) is about 1.13 from the centre (8,
    // 1), beyond the radius of 1 though within the bounds.
    const Case cases[] = {
        {"all layers", {0, 0}, {10, 3}, Layers::kAllLayers, {"notch", "first", "other layer", "round"}},
        {"corners the other way round", {10, 3}, {0, 0}, Layers::kAllLayers, {"notch", "first", "other layer", "round"}},
        {"one layer", {0, 0}, {10, 3}, ~kMaskB, {"notch", "first", "round"}},
        {"only the notch's empty corner", {5.2f, 1.2f}, {5.8f, 1.8f}, Layers::kAllLayers, {}},
        {"inside the circle's bounds, outside the circle", {8.8f, 1.8f}, {9, 2}, Layers::kAllLayers, {}},
        {"nothing there", {-9, -9}, {-8, -8}, Layers::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        physics.OverlapAreaAll(c.cornerA, c.cornerB, found, c.mask);
        std::vector<std::string> names;
        for (const Collider2D* collider : found) names.push_back(NameOf(collider));
        EXPECT_EQ(names, c.expected);
    }
}

TEST_F(PhysicsQueriesTest, ADisabledColliderHasEmptyBoundsAndContainsNothing) {
    BoxCollider2D& box = Box("box", {2, 3}, {1, 1});
    box.SetEnabled(false);
    // The bounds shrink to zero size at the object's position instead of keeping the last shape.
    EXPECT_EQ(box.bounds(), (Bounds2D{{2, 3, 0, 0}}));
    EXPECT_FALSE(box.OverlapPoint({2, 3}));
}

TEST_F(PhysicsQueriesTest, AShapeTooSmallToSimulateIsLeftOutWithOneLogLine) {
    test::LogCapture log;
    BoxCollider2D& sliver = Box("sliver", {0, 0}, {1, 0.001f});
    // Several frames run so that a message repeated per frame would break the count of one.
    Frames(3);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    // Has to stop the test on failure, because the next check indexes the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("sliver"), std::string::npos);
    // Being left out is not permanent: a usable size brings the collider back for the next query,
    // without a frame.
    sliver.SetSize({1, 1});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), &sliver);
}

}  // namespace
}  // namespace eng::physics_test
