/*
 * Drives a vertical scroll view with simulated drags, wheel events and direct position changes,
 * and watches the content's anchored y. Because the content is pinned to the top, y is 0 at the
 * start of the list and grows as the content moves up, to 900 - 300 = 600 at its end. Tests that
 * need exact positions switch inertia off, while the elastic and gliding ones run many frames and
 * check bounds.
 */
#include "engine/ui/scroll_rect.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

// A 400 x 300 viewport centred on the screen over a 900-high list pinned to its top.
class UIScrollRectTest : public ui_test::UITestScene {
protected:
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        Image& viewport = MakeImage("Viewport", canvas.transform(), {}, {400, 300});
        viewport.gameObject().AddComponent<Mask>();
        scroll = &viewport.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        RectTransform& content = scene.CreateObject("Content", &viewport.transform()).AddComponent<RectTransform>();
        // Width follows the viewport and the pivot sits on the top edge, so the anchored y is
        // directly the distance scrolled.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 900});
        scroll->content = &content;
        Frame();
    }
    float ContentY() const { return scroll->content->anchoredPosition().y; }
    void Settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    ScrollRect* scroll = nullptr;
};

TEST_F(UIScrollRectTest, ClampedContentNeverLeavesTheView) {
    scroll->movementType = ScrollMovement::Clamped;
    scroll->inertia = false;
    // 1200 pixels of drag is twice the scroll range, so the content must stop at 600. The
    // normalized position runs the other way: 1 at the top, 0 at the bottom.
    Drag(Centre({0, -100}), Centre({0, 1100}));
    EXPECT_NEAR(ContentY(), 600, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    Drag(Centre({0, 100}), Centre({0, -1100}));
    EXPECT_NEAR(ContentY(), 0, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(UIScrollRectTest, DragMovesTheContentWithThePointer) {
    scroll->inertia = false;
    Press(Centre({0, -100}));
    MoveTo(Centre({0, -80}));  // past the drag threshold: the drag starts here
    // Movement counts from where the drag started, not from the press: 120 - (-80) = 200.
    MoveTo(Centre({0, 120}));
    EXPECT_NEAR(ContentY(), 200, 1e-2f);
    Release(Centre({0, 120}));
    Settle(10);
    EXPECT_NEAR(ContentY(), 200, 1e-2f);
}

TEST_F(UIScrollRectTest, ElasticContentSpringsBackAfterOverscroll) {
    // Pulls down while already at the top, so y goes negative.
    Drag(Centre({0, 100}), Centre({0, -300}), 8);
    const float overscroll = ContentY();
    EXPECT_LT(overscroll, 0);
    EXPECT_GT(overscroll, -380);  // rubber-banded: less than the pointer moved
    Settle();
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    // The spring has to come to a full stop, not just slow down.
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(UIScrollRectTest, InertiaGlidesOnAndStopsInsideTheBounds) {
    Drag(Centre({0, -100}), Centre({0, 100}), 4);
    const float released = ContentY();
    Frame();
    EXPECT_GT(ContentY(), released);
    Settle(400);
    EXPECT_GE(ContentY(), 0);
    EXPECT_LE(ContentY(), 600.5f);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(UIScrollRectTest, WheelScrollsAndNormalizedPositionJumps) {
    scroll->movementType = ScrollMovement::Clamped;
    // The wheel acts on what is under the pointer, so the pointer is put over the viewport first.
    Frame([&] { input.PointerMove(Centre()); });
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;  // towards the user: show what is further down
    events.HandleEvent(wheel);
    Frame();
    EXPECT_NEAR(ContentY(), 2 * scroll->scrollSensitivity, 1e-2f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 range, applied at once without a frame.
    EXPECT_NEAR(ContentY(), 300, 1e-2f);
}

TEST_F(UIScrollRectTest, DraggingFromAButtonScrollsInsteadOfClicking) {
    scroll->inertia = false;
    int clicks = 0;
    // The content's centre is 450 below the viewport's top: this row starts on the screen's centre line.
    Image& row = MakeImage("Row", scroll->content->transform(), {0, 300}, {400, 100});
    row.gameObject().AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    Frame();
    Drag(Centre(), Centre({0, 100}));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ContentY(), 0);
    const Rect moved = row.rectTransform().ScreenBounds();
    // The row has moved up with the content, by at most 100, so its centre is still inside the
    // viewport and a plain tap there must click.
    Tap({moved.x + moved.width / 2, moved.y + moved.height / 2});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng
