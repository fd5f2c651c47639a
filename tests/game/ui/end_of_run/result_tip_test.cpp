// The result tip slides in to the middle, stays three seconds, slides back and removes itself.
#include "game/ui/end_of_run/result_tip_ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/window_names.h"
#include "tests/game/ui/end_of_run/end_of_run_fixture.h"

namespace vs::testing {
namespace {

class ResultTipTest : public EndOfRunTest {};

TEST_F(ResultTipTest, SlidesInStaysThreeSecondsSlidesOutAndIsGone) {
    eng::GameObject* window = manager->ShowTipUI(WindowName::ResultTipUI);
    ASSERT_NE(window, nullptr);
    eng::Ref<ResultTipUI> tip(window->GetComponent<ResultTipUI>());
    ASSERT_TRUE(tip);
    const eng::Vec2 start = tip->tipTrans->anchoredPosition();
    ASSERT_NE(start.x, 0) << "it starts off to the side";
    tip->Show("第 2 名");
    EXPECT_EQ(tip->tipText->text(), "第 2 名");

    game.Step(13);  // a fifth of a second, and a frame
    EXPECT_NEAR(tip->tipTrans->anchoredPosition().x, 0, 0.5f);
    EXPECT_FLOAT_EQ(tip->tipTrans->anchoredPosition().y, start.y);
    game.Step(3 * kFramesPerSecond - 10);
    EXPECT_NEAR(tip->tipTrans->anchoredPosition().x, 0, 0.5f) << "still there within its three seconds";
    game.Step(20);
    const float leaving = tip->tipTrans->anchoredPosition().x;
    EXPECT_GT(std::abs(leaving), 1);
    EXPECT_GT(leaving / start.x, 0) << "back the way it came";
    game.Step(15);
    EXPECT_FALSE(tip) << "gone after about 3.4 seconds";
}

}  // namespace
}  // namespace vs::testing
