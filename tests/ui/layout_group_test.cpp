/*
 * Checks where layout groups place children and what preferred size they report. Each test adds a
 * group to the panel that SetUp() builds, adds children, then runs Frame() before reading results,
 * because the group settings are plain fields that the frame's layout picks up. Offset() turns
 * screen bounds, whose y grows upwards, into distances right and down from the panel's corner. The
 * comparisons are exact, so a change to the panel's size or place changes the expected numbers
 * too.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

// A 300 x 500 panel centred on the screen: its top-left corner is at (810, 790).
class UILayoutGroupTest : public ui_test::UITestScene {
protected:
    void SetUp() override { panel = &MakeRect("Panel", MakeCanvas().transform(), {}, {300, 500}); }
    std::vector<RectTransform*> MakeChildren(const std::vector<Vec2>& sizes) {
        std::vector<RectTransform*> children;
        for (Vec2 size : sizes) children.push_back(&MakeRect("Child", panel->transform(), {}, size));
        return children;
    }
    // Top-left corner of a child, in pixels right and down from the panel's top-left corner.
    static Vec2 Offset(const RectTransform& child) {
        const Rect r = child.ScreenBounds();
        // A child flush with the corner gives (0, 0). The top edge is yMax(), so it is subtracted
        // from 790 to make the result grow downwards.
        return {r.x - 810, 790 - r.yMax()};
    }

    RectTransform* panel = nullptr;
};

TEST_F(UILayoutGroupTest, VerticalStacksWithPaddingAndSpacing) {
    auto& group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    auto children = MakeChildren({{100, 50}, {200, 60}, {50, 40}});
    Frame();
    EXPECT_EQ(Offset(*children[0]), Vec2(10, 20));
    // The first child starts below the top padding of 20, so this one is at 20 + 50 + 5 = 75 and
    // the next at 75 + 60 + 5 = 140.
    EXPECT_EQ(Offset(*children[1]), Vec2(10, 75));
    EXPECT_EQ(Offset(*children[2]), Vec2(10, 140));
    // Width is the widest child plus side padding, 200 + 10 + 10. Height is 20 + 50 + 5 + 60 + 5 +
    // 40 + 20.
    EXPECT_EQ(group.PreferredSize(), Vec2(220, 200));

    group.childAlignment = TextAnchor::MiddleCenter;
    Frame();
    // 160 high block centred in the 460 inner height; each child centred across.
    EXPECT_EQ(Offset(*children[0]), Vec2(10 + 90, 170));
    EXPECT_EQ(Offset(*children[2]), Vec2(10 + 115, 290));
}

TEST_F(UILayoutGroupTest, ControlledAxesShareTheInnerSize) {
    auto& group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.controlChildWidth = true;
    group.controlChildHeight = true;
    auto children = MakeChildren({{10, 10}, {10, 10}});
    Frame();
    // One gap of 10 leaves 290 for two children, 145 each, and the second starts at 145 + 10 =
    // 155.
    EXPECT_EQ(children[0]->rect().width, 145);
    EXPECT_EQ(children[1]->rect().height, 500);
    EXPECT_EQ(Offset(*children[1]), Vec2(155, 0));
}

TEST_F(UILayoutGroupTest, InactiveChildrenTakeNoPlace) {
    auto& group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.childAlignment = TextAnchor::LowerRight;
    auto children = MakeChildren({{50, 50}, {60, 60}, {70, 70}});
    children[1]->gameObject().SetActive(false);
    Frame();
    // Only 50 + 70 = 120 of width is placed against the right edge, and the children share a
    // bottom line: 500 - 50 = 450 and 500 - 70 = 430.
    EXPECT_EQ(Offset(*children[0]), Vec2(300 - 120, 450));
    EXPECT_EQ(Offset(*children[2]), Vec2(300 - 70, 430));
}

TEST_F(UILayoutGroupTest, GridFillsRowsOfFixedColumns) {
    auto& grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {80, 60};
    grid.spacing = {10, 5};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    auto children = MakeChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Frame();
    EXPECT_EQ(Offset(*children[2]), Vec2(180, 0));
    // Index 4 is row 1, column 1: x = 80 + 10, y = 60 + 5.
    EXPECT_EQ(Offset(*children[4]), Vec2(90, 65));
    EXPECT_EQ(children[4]->rect().width, 80);
    EXPECT_EQ(grid.PreferredSize(), Vec2(260, 125));

    grid.startAxis = GridStartAxis::Vertical;
    grid.constraint = GridConstraint::FixedRowCount;
    grid.constraintCount = 2;
    Frame();
    EXPECT_EQ(Offset(*children[1]), Vec2(0, 65));
    // Columns now fill first with two cells each, so index 4 opens the third column at 2 * 90 =
    // 180.
    EXPECT_EQ(Offset(*children[4]), Vec2(180, 0));
}

TEST_F(UILayoutGroupTest, FlexibleGridFitsColumnsToTheWidth) {
    auto& grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {90, 90};
    grid.spacing = {10, 10};
    auto children = MakeChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Frame();
    // 300 wide fits three 90-wide cells with 10 between.
    EXPECT_EQ(Offset(*children[3]), Vec2(0, 100));
}

TEST_F(UILayoutGroupTest, FitterGrowsScrollContentWithItsRows) {
    auto& group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {0, 0, 5, 5};
    auto& fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = FitMode::PreferredSize;
    MakeChildren({{300, 100}, {300, 100}});
    Frame();
    // 5 + 100 + 10 + 100 + 5 = 220. The width has no fit mode set and stays at 300.
    EXPECT_EQ(panel->rect().height, 220);
    EXPECT_EQ(panel->rect().width, 300);
    // These children join the two already there, adding one more gap and row: 220 + 10 + 100 =
    // 330.
    MakeChildren({{300, 100}});
    Frame();
    EXPECT_EQ(panel->rect().height, 330);
}

}  // namespace
}  // namespace eng
