#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

struct ScaleCase {
    Vec2 screen;
    float match;
    float scale;
};

const ScaleCase kScaleCases[] = {
    // 16:9 screens scale the same whatever the match.
    {{1280, 720}, 0, 2.0f / 3},
    {{1280, 720}, 0.5f, 2.0f / 3},
    {{1280, 720}, 1, 2.0f / 3},
    // A wide screen: width fit, the geometric mean, height fit.
    {{2560, 1080}, 0, 4.0f / 3},
    {{2560, 1080}, 0.5f, 1.1547005f},
    {{2560, 1080}, 1, 1},
    // Out-of-range matches are clamped; degenerate sizes scale by 1.
    {{2560, 1080}, 2, 1},
    {{0, 1080}, 0.5f, 1},
};

TEST(UICanvasScaleFactor, BlendsWidthAndHeightFitsInLogSpace) {
    for (const ScaleCase& c : kScaleCases) {
        EXPECT_NEAR(CanvasScaleFactor(c.screen, {1920, 1080}, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

class UICanvasTest : public ui_test::UITestScene {};

TEST_F(UICanvasTest, CanvasSizeIsTheScreenInCanvasUnits) {
    Canvas& canvas = MakeCanvas("Canvas", 0, {2560, 1080});
    canvas.matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas.size().x, 1920, 1e-2f);
    EXPECT_NEAR(canvas.size().y, 810, 1e-2f);
    canvas.matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas.size().x, 2560, 1e-2f);
    EXPECT_NEAR(canvas.rectTransform().rect().height, 1080, 1e-2f);
}

}  // namespace
}  // namespace eng
