/*
 * Presses and drags along a slider's track and checks the value, the anchors of the fill and
 * handle, and the reported changes. SetUp() subscribes a recorder to onValueChanged, so the tests
 * can tell a silent change from an announced one. SetValue() shows at once, while plain fields
 * such as direction need a Frame() to show.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

// A 400-wide slider centred on the screen: track from x = 760 to 1160, with a fill and a handle.
class UISliderTest : public ui_test::UITestScene {
protected:
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        Image& background = MakeImage("Slider", canvas.transform(), {}, {400, 40});
        slider = &background.gameObject().AddComponent<Slider>();
        RectTransform& fillArea =
            scene.CreateObject("Fill Area", &background.transform()).AddComponent<RectTransform>();
        // Fill and handle get parents spanning the whole track, because the slider expresses the
        // value as anchors, which are fractions of the parent.
        fillArea.Stretch();
        RectTransform& fill = scene.CreateObject("Fill", &fillArea.transform()).AddComponent<RectTransform>();
        fill.Stretch();
        RectTransform& handleArea =
            scene.CreateObject("Handle Area", &background.transform()).AddComponent<RectTransform>();
        handleArea.Stretch();
        RectTransform& handle = MakeRect("Handle", handleArea.transform(), {}, {40, 40});
        handle.gameObject().AddComponent<Image>();
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
        Frame();
    }
    // Screen point at fraction t of the track: 0.75 gives x = 1060. Values above 1 lie past its
    // right end.
    static Vec2 Track(float t) { return {760 + 400 * t, 540}; }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(UISliderTest, PressJumpsAndDragFollowsThePointer) {
    // At value 0 the 40-wide handle is around x = 760, so this press at 1060 lands on bare track.
    Press(Track(0.75f));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    MoveTo(Track(0.6f));
    MoveTo(Track(0.25f));
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // Past the end it stops at the end.
    MoveTo(Track(1.4f));
    Release(Track(1.4f));
    EXPECT_EQ(slider->value(), 1);
    // 0.75, 0.6, 0.25 and 1. The release repeats the last position and adds nothing.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_NEAR(changes[0], 0.75f, 1e-4f);
    EXPECT_EQ(changes.back(), 1);
}

TEST_F(UISliderTest, FillAndHandleShowTheValue) {
    slider->SetValue(0.3f);
    EXPECT_EQ(slider->fillRect->anchorMax(), Vec2(0.3f, 1));
    const Rect handle = slider->handleRect->ScreenBounds();
    EXPECT_NEAR(handle.x + handle.width / 2, Track(0.3f).x, 1e-3f);
    slider->direction = SliderDirection::RightToLeft;
    Frame();
    // Mirrored, the fill covers the last 0.3 of the track, from 0.7 to 1.
    EXPECT_NEAR(slider->fillRect->anchorMin().x, 0.7f, 1e-5f);
    EXPECT_EQ(slider->fillRect->anchorMax(), Vec2(1, 1));
}

TEST_F(UISliderTest, WholeNumbersRoundAndOnlyChangesAreReported) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Press(Track(0.43f));
    EXPECT_EQ(slider->value(), 4);
    MoveTo(Track(0.44f));
    Release(Track(0.44f));
    // 4.3 and 4.4 both round to 4, so the move after the press is not reported.
    EXPECT_EQ(changes, std::vector<float>{4});
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UISliderTest, NotInteractableIgnoresThePointer) {
    slider->interactable = false;
    Drag(Track(0.2f), Track(0.9f));
    // The value stays at its starting 0.
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace eng
