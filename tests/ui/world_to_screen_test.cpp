/*
 * Puts a target in the world under an orthographic camera, runs one frame and checks where the UI
 * element following it lands in screen pixels. The fixture builds the camera before each test; the
 * tests add canvas, tag and follower.
 */
#include "engine/ui/world_to_screen.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

class UIWorldFollowerTest : public ui_test::UITestScene {
protected:
    void SetUp() override {
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 5;  // 108 pixels per unit on a 1080-high screen
    }
    Camera* camera = nullptr;
};

TEST_F(UIWorldFollowerTest, NameTagStaysOverItsCharacter) {
    Canvas& canvas = MakeCanvas();
    // The container sits off the canvas centre, so the tag lands right only if its parent's offset
    // is taken into account.
    RectTransform& container = MakeRect("Tags", canvas.transform(), {100, 50}, {400, 400});
    RectTransform& tag = MakeRect("Tag", container.transform(), {}, {200, 60});
    // With the pivot in the middle of the bottom edge, the tag's lower edge sits on the followed
    // point, which is why r.y is compared directly.
    tag.SetPivot({0.5f, 0});
    WorldFollower& follower = tag.gameObject().AddComponent<WorldFollower>();
    GameObject& head = scene.CreateObject("Head");
    follower.target = &head.transform();
    follower.worldOffset = {0, 0.5f, 0};

    head.transform().SetPosition({2, 1, 0});
    Frame();
    Rect r = tag.ScreenBounds();
    EXPECT_NEAR(r.x + r.width / 2, 960 + 2 * 108, 1e-2f);
    EXPECT_NEAR(r.y, 540 + 1.5f * 108, 1e-2f);

    // Camera and head both move right by 1, so x stays at 1176, while the height -1 + 0.5 gives
    // 540 - 54 = 486.
    camera->transform().SetPosition({1, 0, -10});
    head.transform().SetPosition({3, -1, 0});
    Frame();
    r = tag.ScreenBounds();
    EXPECT_NEAR(r.x + r.width / 2, 960 + 2 * 108, 1e-2f);
    EXPECT_NEAR(r.y, 540 - 0.5f * 108, 1e-2f);
}

TEST_F(UIWorldFollowerTest, NothingHappensWithoutTargetOrCamera) {
    Canvas& canvas = MakeCanvas();
    RectTransform& tag = MakeRect("Tag", canvas.transform(), {10, 20}, {200, 60});
    tag.gameObject().AddComponent<WorldFollower>();
    Frame();
    EXPECT_EQ(tag.anchoredPosition(), Vec2(10, 20));
}

}  // namespace
}  // namespace eng
