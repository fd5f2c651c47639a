/*
 * Verifies an orthographic camera: the world area it covers, conversion between world and screen
 * points, the choice of the main camera and the layer mask. MakeCamera adds a camera to the
 * fixture's scene, and expected pixels come from the 1920 x 1080 screen that a scene without a
 * renderer reports.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {
namespace {

class RenderCameraTest : public ::testing::Test {
protected:
    // The viewport is given as x, y, width and height in fractions of the screen.
    Camera& MakeCamera(Vec3 position, float size, Rect viewport = {0, 0, 1, 1}) {
        GameObject& object = scene.CreateObject("camera");
        object.transform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographicSize = size;
        camera.rect = viewport;
        return camera;
    }
    Time time;
    Scene scene{time};  // no renderer: the screen is 1920 x 1080
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RenderCameraTest, WorldRectFollowsSizeAspectAndPosition) {
    const Camera& full = MakeCamera({10, 5, -10}, 2.85f);
    const Rect r = full.WorldRect();
    // orthographicSize is half the height: 2 * 2.85 = 5.7. The rect's x and y are its low corner,
    // so half the size is added to get back to the camera.
    EXPECT_NEAR(r.height, 5.7f, 1e-4f);
    EXPECT_NEAR(r.width, 5.7f * 16 / 9, 1e-3f);
    EXPECT_NEAR(r.x + r.width / 2, 10, 1e-4f);
    EXPECT_NEAR(r.y + r.height / 2, 5, 1e-4f);

    const Camera& half = MakeCamera({0, 0, 0}, 1, {0, 0, 0.5f, 1});
    EXPECT_NEAR(half.aspect(), 960.0f / 1080.0f, 1e-5f) << "the aspect is the viewport's";
}

TEST_F(RenderCameraTest, KnownPointsMapToTheViewport) {
    const Camera& camera = MakeCamera({3, 4, -10}, 2, {0.5f, 0.25f, 0.5f, 0.5f});
    const Rect world = camera.WorldRect();
    // The viewport spans pixels 960..1920 across and 270..810 up, and the camera's own position
    // maps to the centre, (1440, 540). Screen z is the distance from the camera along z: 0 - (-10)
    // = 10.
    ExpectNear(camera.WorldToScreenPoint({3, 4, 0}), {1440, 540, 10});
    ExpectNear(camera.WorldToScreenPoint({world.x, world.y, -10}), {960, 270, 0});
    ExpectNear(camera.WorldToScreenPoint({world.xMax(), world.yMax(), -10}), {1920, 810, 0});
}

TEST_F(RenderCameraTest, ScreenAndWorldRoundTrip) {
    struct Case {
        Vec3 cameraPosition;
        float size;
        Rect viewport;
        Vec3 world;
    };
    const Case cases[] = {
        {{0, 0, -10}, 5, {0, 0, 1, 1}, {1.5f, -2.25f, 0}},
        {{120.5f, 10, -10}, 2.85f, {0, 0, 1, 1}, {118, 12.5f, 3}},
        {{-4, 3, 0}, 0.5f, {0.1f, 0.2f, 0.3f, 0.4f}, {-4.2f, 3.1f, 1}},
    };
    for (const Case& c : cases) {
        const Camera& camera = MakeCamera(c.cameraPosition, c.size, c.viewport);
        // World z survives the round trip only because the screen point carries it as depth.
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(c.world)), c.world);
        const Vec3 screen{700, 300, 10};
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);
    }
}

TEST_F(RenderCameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::Main(scene), nullptr);
    // The untagged and the disabled camera are made before the right one, so a search that ignored
    // the tag or the enabled flag would return one of them.
    Camera& untagged = MakeCamera({}, 1);
    Camera& disabled = MakeCamera({}, 1);
    disabled.gameObject().SetTag("MainCamera");
    disabled.SetEnabled(false);
    Camera& main = MakeCamera({}, 1);
    main.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(scene), &main);
    (void)untagged;
    // Deactivating the object rules out its camera even though the component itself was not
    // disabled.
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST_F(RenderCameraTest, CullingMaskSelectsLayers) {
    Camera& camera = MakeCamera({}, 1);
    camera.cullingMask = (1 << 0) | (1 << 8);
    EXPECT_TRUE(camera.CanSee(0));
    EXPECT_TRUE(camera.CanSee(8));
    EXPECT_FALSE(camera.CanSee(5));
    // Layer -1 has no bit, and shifting by it would be undefined, so it needs an answer without a
    // shift.
    EXPECT_FALSE(camera.CanSee(-1));
}

}  // namespace
}  // namespace eng
