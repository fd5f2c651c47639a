/*
 * Tests how the event system picks the UI object under the pointer and turns presses and releases
 * into button clicks. Each test builds canvases with images or buttons, then either asks for the
 * top hit at a point or plays a pointer sequence and checks clicks, pressed state, tint or scale.
 * Points are given as offsets from the screen centre, the same way the images are placed, so a hit
 * can be worked out from the position and half the size.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

class UIEventSystemTest : public ui_test::UITestScene {
protected:
    // Runs a frame before the raycast, so that what a test has just built or switched is in place
    // when the hit is looked up.
    GameObject* HitAt(Vec2 screen) {
        Frame();
        return events.RaycastTop(scene, screen);
    }
    Button& MakeButton(const std::string& name, Transform& parent, Vec2 position, Vec2 size, int& clicks) {
        Image& image = MakeImage(name, parent, position, size);
        Button& button = image.gameObject().AddComponent<Button>();
        // The handler holds a reference to the caller's counter, so the counter must outlive the
        // last click sent to the button.
        button.onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(UIEventSystemTest, LaterSiblingsAndChildrenAreOnTop) {
    Canvas& canvas = MakeCanvas();
    Image& back = MakeImage("Back", canvas.transform(), {}, {400, 400});
    Image& front = MakeImage("Front", canvas.transform(), {}, {200, 200});
    // Child spans 125 to 175 on both axes: inside Back, which reaches 200, but outside Front,
    // which ends at 100. The point (150, 150) therefore tests child over parent, and the centre
    // tests Front over its earlier sibling Back.
    Image& child = MakeImage("Child", back.transform(), {150, 150}, {50, 50});
    EXPECT_EQ(HitAt(Centre()), &front.gameObject());
    EXPECT_EQ(HitAt(Centre({150, 150})), &child.gameObject());
    EXPECT_EQ(HitAt(Centre({-150, 150})), &back.gameObject());
    EXPECT_EQ(HitAt(Centre({300, 0})), nullptr);
    // Moving Front to index 0 puts it before Back, so the order of siblings and not of creation
    // decides the hit at the centre.
    front.transform().SetSiblingIndex(0);
    EXPECT_EQ(HitAt(Centre()), &back.gameObject());
}

TEST_F(UIEventSystemTest, HigherSortingOrderWinsWhateverTheCreationOrder) {
    // The canvas with the higher order is made first, so a hit that went by creation order would
    // find B and fail.
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& bottom = MakeCanvas("Bottom", 1);
    Image& onTop = MakeImage("A", top.transform(), {}, {100, 100});
    MakeImage("B", bottom.transform(), {}, {100, 100});
    EXPECT_EQ(HitAt(Centre()), &onTop.gameObject());
}

// Each case switches one thing off on the front image, so the hit falls through to the back one.
struct PassThroughCase {
    const char* name;
    // Takes the canvas as well as the image, because one case switches the canvas's raycaster and
    // the others act on the image or its object.
    void (*apply)(Image& front, Canvas& frontCanvas);
};

const PassThroughCase kPassThrough[] = {
    {"raycastTarget off", [](Image& front, Canvas&) { front.raycastTarget = false; }},
    {"raycaster off", [](Image&, Canvas& canvas) { canvas.raycasterEnabled = false; }},
    {"group lets rays through",
     [](Image& front, Canvas&) { front.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }},
    {"graphic disabled", [](Image& front, Canvas&) { front.SetEnabled(false); }},
    {"object inactive", [](Image& front, Canvas&) { front.gameObject().SetActive(false); }},
};

TEST_F(UIEventSystemTest, IgnoredGraphicsLetThePointerThrough) {
    for (const PassThroughCase& c : kPassThrough) {
        Canvas& back = MakeCanvas("Back", 0);
        Canvas& front = MakeCanvas("Front", 1);
        Image& behind = MakeImage("Behind", back.transform(), {}, {300, 300});
        Image& cover = MakeImage("Cover", front.transform(), {}, {300, 300});
        // Shows that the cover takes the hit before the switch, so the change in the second check
        // comes from the case alone.
        EXPECT_EQ(HitAt(Centre()), &cover.gameObject()) << c.name;
        c.apply(cover, front);
        EXPECT_EQ(HitAt(Centre()), &behind.gameObject()) << c.name;
        // Each case builds its own pair of canvases with the same sorting orders, so the old pair
        // has to go, with a frame run after it, or its images would compete for the next case's
        // hits.
        scene.Destroy(&back.gameObject());
        scene.Destroy(&front.gameObject());
        Frame();
    }
}

TEST_F(UIEventSystemTest, MaskClipsHitsToTheViewport) {
    Canvas& canvas = MakeCanvas();
    Image& viewport = MakeImage("Viewport", canvas.transform(), {}, {200, 200});
    viewport.gameObject().AddComponent<Mask>().showMaskGraphic = false;
    // The viewport spans -100 to 100 in height and the row 50 to 250. At 90 both contain the point
    // and the row wins; at 200 the point is in the row but outside the mask, so nothing is hit; at
    // -90 just the viewport is there.
    Image& row = MakeImage("Row", viewport.transform(), {0, 150}, {200, 200});
    EXPECT_EQ(HitAt(Centre({0, 90})), &row.gameObject());
    EXPECT_EQ(HitAt(Centre({0, 200})), nullptr);
    // The hidden mask graphic still takes the pointer.
    EXPECT_EQ(HitAt(Centre({0, -90})), &viewport.gameObject());
}

TEST_F(UIEventSystemTest, ClickNeedsTheReleaseOverThePressedButton) {
    Canvas& canvas = MakeCanvas();
    int leftClicks = 0, rightClicks = 0;
    Button& left = MakeButton("Left", canvas.transform(), {-200, 0}, {200, 100}, leftClicks);
    MakeButton("Right", canvas.transform(), {200, 0}, {200, 100}, rightClicks);

    Tap(Centre({-200, 0}));
    EXPECT_EQ(leftClicks, 1);

    // Pressed on Left and released on Right: the press ends, yet neither button counts a click, so
    // the counter stays at 1 from the tap before.
    Press(Centre({-200, 0}));
    EXPECT_TRUE(left.isPressed());
    MoveTo(Centre({200, 0}));
    Release(Centre({200, 0}));
    EXPECT_FALSE(left.isPressed());
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);

    // Leaving and coming back before the release still clicks.
    Press(Centre({-200, 0}));
    MoveTo(Centre({0, 300}));
    // The pointer returns to a different spot, x -210 instead of -200, still within the button's
    // -300 to -100.
    MoveTo(Centre({-210, 0}));
    Release(Centre({-210, 0}));
    EXPECT_EQ(leftClicks, 2);
}

TEST_F(UIEventSystemTest, DisabledButtonsDoNotClick) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Button", canvas.transform(), {}, {200, 100}, clicks);
    // Two switches are tried in turn, the button's own and that of a group on the canvas above it.
    // The final tap, with both on again, shows that the earlier taps would have clicked.
    button.interactable = false;
    Tap(Centre());
    button.interactable = true;
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    Tap(Centre());
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    Tap(Centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, PointerOverUIIsKnownInTheFrameOfTheTap) {
    Canvas& canvas = MakeCanvas();
    MakeImage("Button", canvas.transform(), {}, {200, 100});
    bool overAtPress = false;
    // The press is passed in through the frame's callback and the answer is read before any other
    // frame runs, which is what a game needs to tell a tap on the UI from one on the world.
    Frame([&] { input.PointerDown(Centre()); });
    overAtPress = events.IsPointerOverGameObject();
    Release(Centre());
    EXPECT_TRUE(overAtPress);

    Press(Centre({500, 0}));
    EXPECT_FALSE(events.IsPointerOverGameObject());
    Release(Centre({500, 0}));

    // The same point over the same image no longer counts as UI once the canvas takes no rays.
    canvas.raycasterEnabled = false;
    Press(Centre());
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(UIEventSystemTest, PressColoursTheTargetGraphicAndScaleTransitionShrinksIt) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& tinted = MakeButton("Tinted", canvas.transform(), {-200, 0}, {100, 100}, clicks);
    Button& scaled = MakeButton("Scaled", canvas.transform(), {200, 0}, {100, 100}, clicks);
    scaled.transition = SelectableTransition::Scale;
    scaled.pressedScale = 0.5f;

    Press(Centre({-200, 0}));
    EXPECT_EQ(tinted.targetGraphic->tint(), tinted.colors.pressedColor);
    Release(Centre({-200, 0}));
    EXPECT_EQ(tinted.targetGraphic->tint(), tinted.colors.normalColor);

    // The press takes 80 ms of frames to shrink it, and letting go as long to grow it back.
    const auto scale = [&scaled] { return scaled.transform().localScale().x; };
    Press(Centre({200, 0}));
    EXPECT_LT(scale(), 1.0f);
    // 0.75 is halfway from 1 to the pressed scale of 0.5, so the first check wants a shrink that
    // has begun but is less than half done.
    EXPECT_GT(scale(), 0.75f) << "not at once";
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(scaled.transform().localScale(), Vec3(0.5f, 0.5f, 1));
    Release(Centre({200, 0}));
    EXPECT_GT(scale(), 0.5f);
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(scaled.transform().localScale(), Vec3(1, 1, 1));

    Press(Centre({200, 0}));
    // No frame runs between this and the check, so the scale has to be reset by the switching off
    // itself.
    scaled.gameObject().SetActive(false);
    EXPECT_EQ(scaled.transform().localScale(), Vec3(1, 1, 1)) << "switched off, it rests at once";
}

}  // namespace
}  // namespace eng
