#include "game/flow/logo_fit.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

// The start-up logo (12 x 5 units at scale 1) under the logo camera (5.7 units high).
TEST(LogoFitTest, TheWholeLogoFitsEveryScreenShape) {
    const eng::Vec2 logo{12, 5};
    constexpr float kDesign = 1.2f;
    constexpr float kViewHeight = 5.7f;
    struct Case {
        const char* screen;
        float aspect;
    };
    const Case cases[] = {{"16:9", 16.0f / 9}, {"4:3", 4.0f / 3}, {"21:9", 21.0f / 9},
                          {"portrait 9:16", 9.0f / 16}, {"square", 1}, {"32:9", 32.0f / 9}};
    for (const Case& c : cases) {
        const eng::Vec2 view{kViewHeight * c.aspect, kViewHeight};
        const float scale = LogoFitScale(logo, view, kDesign);
        EXPECT_LE(logo.x * scale, view.x * kLogoViewShare + 1e-4f) << c.screen;
        EXPECT_LE(logo.y * scale, view.y * kLogoViewShare + 1e-4f) << c.screen;
        EXPECT_GT(scale, 0) << c.screen;
        // It fills the view along its tighter side unless the designed scale caps it.
        const bool capped = scale == kDesign;
        const bool fillsWidth = logo.x * scale > 0.99f * view.x * kLogoViewShare;
        const bool fillsHeight = logo.y * scale > 0.99f * view.y * kLogoViewShare;
        EXPECT_TRUE(capped || fillsWidth || fillsHeight) << c.screen;
    }
}

TEST(LogoFitTest, AWideEnoughViewKeepsTheDesignedScale) {
    EXPECT_FLOAT_EQ(LogoFitScale({12, 5}, {100, 100}, 1.2f), 1.2f);
}

TEST(LogoFitTest, EmptySizesGiveZero) {
    EXPECT_EQ(LogoFitScale({0, 5}, {10, 5}, 1.2f), 0);
    EXPECT_EQ(LogoFitScale({12, 5}, {10, 0}, 1.2f), 0);
}

}  // namespace
}  // namespace vs
