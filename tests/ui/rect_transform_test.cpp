/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle in local space
 * and on the screen. A table drives the basic cases, and separate tests cover canvas scale, parent
 * resizing, reparenting, rotation and moves made directly on the transform. Results are read
 * straight after the setters with no frame run between, so the geometry has to be up to date at
 * the moment it is read. Screen coordinates have y growing upwards.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

using ui_test::UITestScene;

// The label tells apart several comparisons made in one test. The tolerance of 0.001 absorbs float
// rounding from scale and rotation.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the pivot, which is the local origin: a 100 x 50 rectangle with its pivot at
    // the top left spans x from 0 to 100 and y from -50 to 0.
    Rect localRect;
    Vec2 localPosition;  // of the pivot, in the parent's space
    Rect screen;
};

// The parent is a 400 x 200 panel centred on a 1920 x 1080 screen at scale 1.
// clang-format off
const LayoutCase kLayoutCases[] = {
    {"centred point", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50},
     {-50, -25, 100, 50}, {0, 0}, {910, 515, 100, 50}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50},
     {0, -50, 100, 50}, {-190, 90}, {770, 580, 100, 50}},
    {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50},
     {-50, 0, 50, 50}, {190, -90}, {1100, 450, 50, 50}},
    {"stretched over the parent", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0},
     {-200, -100, 400, 200}, {0, 0}, {760, 440, 400, 200}},
    {"stretched with an inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40},
     {-190, -80, 380, 160}, {0, 0}, {770, 460, 380, 160}},
    {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 30},
     {-200, 0, 400, 30}, {0, -95}, {760, 445, 400, 30}},
};
// clang-format on

class UIRectTransformLayout : public UITestScene, public ::testing::WithParamInterface<LayoutCase> {};

// Take the top-left case: the anchor is the parent's corner (-200, 100), and adding (10, -10) puts
// the pivot at (-190, 90). The rectangle hangs 50 below it, so on the screen it starts at 960 -
// 190 = 770 and 540 + 90 - 50 = 580. With stretched anchors the size delta is added to the
// parent's size: 400 - 20 = 380 and 200 - 40 = 160.
TEST_P(UIRectTransformLayout, AnchorsPivotAndSizeGiveTheRect) {
    const LayoutCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.transform(), {}, {400, 200});
    RectTransform& child = scene.CreateObject("Child", &panel.transform()).AddComponent<RectTransform>();
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetAnchoredPosition(c.anchoredPosition);
    child.SetSizeDelta(c.sizeDelta);

    ExpectRect(child.rect(), c.localRect, "rect");
    EXPECT_NEAR(child.transform().localPosition().x, c.localPosition.x, 1e-3f);
    EXPECT_NEAR(child.transform().localPosition().y, c.localPosition.y, 1e-3f);
    ExpectRect(child.ScreenBounds(), c.screen, "screen");
}

INSTANTIATE_TEST_SUITE_P(UI, UIRectTransformLayout, ::testing::ValuesIn(kLayoutCases), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, so "top-left corner"
    // becomes "top_left_corner". The names must stay distinct after this step. The cast matters
    // because isalnum is undefined for negative char values.
    for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

class UIRectTransformTest : public UITestScene {};

TEST_F(UIRectTransformTest, CanvasScaleMapsCanvasUnitsToPixels) {
    // A 960 x 540 screen halves the reference size, so the canvas still measures 1920 x 1080 in
    // its own units.
    Canvas& canvas = MakeCanvas("Canvas", 0, {960, 540});
    RectTransform& corner = MakeRect("Corner", canvas.transform(), {10, -10}, {100, 50});
    // The anchored position (10, -10) survives the change of anchors and is now measured from the
    // top-left corner: 5 pixels in and 5 down at half scale.
    corner.SetAnchors({0, 1}, {0, 1});
    corner.SetPivot({0, 1});
    ExpectRect(canvas.rectTransform().rect(), {-960, -540, 1920, 1080}, "canvas");
    ExpectRect(corner.ScreenBounds(), {5, 540 - 5 - 25, 50, 25}, "corner");
}

TEST_F(UIRectTransformTest, StretchedChildFollowsItsParentsNewSize) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.transform(), {}, {400, 200});
    RectTransform& fill = scene.CreateObject("Fill", &panel.transform()).AddComponent<RectTransform>();
    fill.Stretch();
    ExpectRect(fill.rect(), {-200, -100, 400, 200}, "before");
    panel.SetSizeDelta({600, 100});
    ExpectRect(fill.rect(), {-300, -50, 600, 100}, "after the parent grew");
    // Switching the panel off must not freeze its layout. The doubled screen gives scale 2, so the
    // 600 x 100 fill covers 1200 x 200 pixels around (1920, 1080).
    panel.gameObject().SetActive(false);
    canvas.SetScreenSize({3840, 2160});
    ExpectRect(fill.ScreenBounds(), {3840 / 2 - 600, 2160 / 2 - 100, 1200, 200}, "after the screen grew");
}

TEST_F(UIRectTransformTest, ReparentingLaysOutInTheNewParent) {
    Canvas& canvas = MakeCanvas();
    RectTransform& small = MakeRect("Small", canvas.transform(), {-500, 0}, {100, 100});
    RectTransform& large = MakeRect("Large", canvas.transform(), {500, 0}, {300, 300});
    RectTransform& fill = scene.CreateObject("Fill", &small.transform()).AddComponent<RectTransform>();
    fill.Stretch();
    ExpectRect(fill.ScreenBounds(), {410, 490, 100, 100}, "in the small parent");
    // With false the item keeps its anchor settings instead of its place on the screen, so the
    // fill takes the size of the large parent.
    fill.transform().SetParent(&large.transform(), false);
    ExpectRect(fill.ScreenBounds(), {1310, 390, 300, 300}, "in the large parent");
}

TEST_F(UIRectTransformTest, MovingTheTransformIsReadBackIntoTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& left = MakeRect("Left", canvas.transform(), {-400, 0}, {200, 200});
    RectTransform& right = MakeRect("Right", canvas.transform(), {400, 100}, {200, 200});
    RectTransform& item = MakeRect("Item", left.transform(), {20, 30}, {50, 50});
    const Rect before = item.ScreenBounds();

    // With true the item stays put on the screen and its anchored position is worked out again.
    // Its centre is at (580, 570) and the new parent's at (1360, 640), which leaves (-780, -70).
    item.transform().SetParent(&right.transform(), true);
    ExpectRect(item.ScreenBounds(), before, "kept on screen");
    EXPECT_NEAR(item.anchoredPosition().x, -780, 1e-3f);
    EXPECT_NEAR(item.anchoredPosition().y, -70, 1e-3f);

    // Anchors and pivot are both centred here, so local position and anchored position must agree
    // whichever of the two is written.
    item.transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(item.anchoredPosition(), Vec2(0, 0));
    item.SetAnchoredPosition({5, 6});
    EXPECT_EQ(item.transform().localPosition().xy(), Vec2(5, 6));
}

TEST_F(UIRectTransformTest, TransformRotationAndScaleTurnTheCorners) {
    Canvas& canvas = MakeCanvas();
    RectTransform& bar = MakeRect("Bar", canvas.transform(), {0, 0}, {100, 20});
    bar.transform().SetLocalRotation(90);
    bar.transform().SetLocalScale({2, 2, 1});
    ExpectRect(bar.ScreenBounds(), {960 - 20, 540 - 100, 40, 200}, "turned and doubled");
    const auto corners = bar.GetWorldCorners();
    // Bottom-left of the bar ends up at the bottom-right after a quarter turn.
    EXPECT_NEAR(corners[0].x, 980, 1e-3f);
    // The corner starts at (-50, -10), doubles to (-100, -20) and turns anticlockwise to (20,
    // -100), which is (980, 440) on the screen.
    EXPECT_NEAR(corners[0].y, 440, 1e-3f);
}

TEST_F(UIRectTransformTest, SetSizeAccountsForStretchedAnchors) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.transform(), {}, {400, 200});
    RectTransform& strip = scene.CreateObject("Strip", &panel.transform()).AddComponent<RectTransform>();
    strip.SetAnchors({0, 0.5f}, {1, 0.5f});
    strip.SetSize({300, 40});
    // Across, the anchors already span the parent's 400, so a width of 300 is stored as 300 - 400
    // = -100. Down, the anchors coincide and 40 is stored as it is.
    EXPECT_EQ(strip.sizeDelta(), Vec2(-100, 40));
    ExpectRect(strip.rect(), {-150, -20, 300, 40}, "sized");
}

}  // namespace
}  // namespace eng
