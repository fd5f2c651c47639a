/*
 * Checks how transforms in a scene combine position, rotation and scale down a parent chain, what
 * re-parenting keeps, and how children are found by path. The fixture gives each test an empty
 * scene, and the test builds its own small hierarchy with CreateObject.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {
namespace {

constexpr float kEps = 1e-4f;

class TransformTest : public ::testing::Test {
protected:
    // Declared before the scene, which takes it in its constructor; members are built in this
    // order.
    Time time;
    Scene scene{time};
};

TEST_F(TransformTest, WorldAndLocalConversionsWithRotationAndScale) {
    Transform& parent = scene.CreateObject("p").transform();
    parent.SetLocalPosition({2, 1, 5});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Transform& child = scene.CreateObject("c", &parent).transform();
    child.SetLocalPosition({1, 0, 1});
    // Local (1, 0) is scaled to (2, 0), turned by 90 to (0, 2), then moved by (2, 1) to (2, 3); z
    // is 5 + 1.
    Vec3 p = child.position();
    EXPECT_NEAR(p.x, 2, kEps);
    EXPECT_NEAR(p.y, 3, kEps);
    EXPECT_NEAR(p.z, 6, kEps);
    Vec2 back = parent.InverseTransformPoint(p.xy());
    EXPECT_NEAR(back.x, 1, kEps);
    EXPECT_NEAR(back.y, 0, kEps);
    EXPECT_NEAR(child.rotation(), 90, kEps);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseByDefault) {
    Transform& a = scene.CreateObject("a").transform();
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalRotation(30);
    Transform& b = scene.CreateObject("b").transform();
    b.SetLocalPosition({12, 3, 0});
    b.SetParent(&a);
    EXPECT_NEAR(b.position().x, 12, kEps);
    EXPECT_NEAR(b.position().y, 3, kEps);
    EXPECT_NEAR(b.rotation(), 0, kEps);
    // With false the local values stay and the world pose may jump.
    b.SetParent(nullptr, false);
    EXPECT_FALSE(b.parent());
}

TEST_F(TransformTest, CachedWorldPoseFollowsAncestorChanges) {
    Transform& a = scene.CreateObject("a").transform();
    Transform& b = scene.CreateObject("b", &a).transform();
    Transform& c = scene.CreateObject("c", &b).transform();
    c.SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(c.position().x, 1, kEps);  // caches the chain
    a.SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(c.position().x, 6, kEps);
    b.SetLocalRotation(90);
    // The turn of b swings c's local (1, 0) to (0, 1), added to a's (5, 0).
    EXPECT_NEAR(c.position().x, 5, kEps);
    EXPECT_NEAR(c.position().y, 1, kEps);
    // Keeps local (1, 0) but leaves b's rotation behind, so x is 5 + 1.
    c.SetParent(&a, false);
    EXPECT_NEAR(c.position().x, 6, kEps);
    EXPECT_NEAR(c.position().y, 0, kEps);
}

TEST_F(TransformTest, FindByNameAndPath) {
    Transform& root = scene.CreateObject("root").transform();
    Transform& body = scene.CreateObject("Body", &root).transform();
    Transform& head = scene.CreateObject("Head", &body).transform();
    EXPECT_EQ(root.Find("Body"), &body);
    EXPECT_EQ(root.Find("Body/Head"), &head);
    EXPECT_EQ(root.Find("Head"), nullptr) << "Find looks at children, not all descendants";
    EXPECT_EQ(root.Find("Body/Tail"), nullptr);
}

TEST_F(TransformTest, CannotParentToOwnDescendant) {
    Transform& a = scene.CreateObject("a").transform();
    Transform& b = scene.CreateObject("b", &a).transform();
    // This would close a loop; the call is dropped and both links stay as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace eng
