// The HUD mid-run with everything it can show at once (distance, coins, a combo, the pepper meter
// filling, the snail meter with its slow button, the sprint button and a bullet warning), in both
// languages at the reference size and at 1280 x 720: no two pieces overlap and none leaves the
// screen. The pictures are saved to the test output folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/hud/combo.h"
#include "game/hud/distance_bar.h"
#include "game/hud/game_ui.h"
#include "game/hud/snail_controller.h"
#include "game/hud/special_thing_controller.h"
#include "game/progress/game_save.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_output.h"

namespace vs {
namespace {

struct Display {
    const char* language;
    int width, height;
};

std::string Name(const Display& d) {
    return std::string(d.language) + "_" + std::to_string(d.width) + "x" + std::to_string(d.height);
}

constexpr long kShotFrame = 40;

std::filesystem::path Shot(const Display& d) { return testing::TestOutputFile("hud/" + Name(d) + ".png"); }

struct Box {
    const char* name;
    eng::Rect rect;  // screen pixels
};

eng::Rect ScreenRect(const eng::Transform& t) {
    const auto* rect = t.gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return {};
    const std::array<eng::Vec2, 4> c = rect->GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const eng::Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class HudLayoutTest : public ::testing::TestWithParam<Display> {
protected:
    HudLayoutTest()
        : game({}, {{Shot(GetParam()), kShotFrame}}, {GetParam().width, GetParam().height, GetParam().language}) {}

    testing::GameHarness game;
};

TEST_P(HudLayoutTest, EverythingShownAtOnceFitsWithoutOverlap) {
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    ASSERT_NE(gm, nullptr);
    GameUI* hud = dynamic_cast<GameUI*>(eng::Scene::ActivePart<HudPort>());
    ASSERT_NE(hud, nullptr);
    game.TapScreen({GetParam().width * 0.5f, GetParam().height * 0.5f});
    game.Step(4);
    gm->SetDistance(1234.56f);
    GameManager::save()->SetCoin(98765);
    gm->SetCombo(1);
    gm->SetCombo(12);
    gm->SetSpecialThing(1);
    gm->SetSpecialThing(2);
    gm->SetSnail(1);
    gm->SetSnail(2);
    hud->ShowSprintButton(true);
    hud->ShowWarnning(gm->playerTrans()->position().y + 1, 10, [] {});
    game.Step(static_cast<int>(kShotFrame - 6));
    ASSERT_TRUE(std::filesystem::exists(Shot(GetParam())));

    std::vector<Box> boxes = {
        {"distance", ScreenRect(hud->distacneText->transform())},
        {"coins", ScreenRect(hud->coinText->transform().parent() ? *hud->coinText->transform().parent()
                                                                 : hud->coinText->transform())},
        {"pause", ScreenRect(hud->pauseButton->transform())},
        {"restart", ScreenRect(hud->restartButton->transform())},
        {"distance bar", ScreenRect(hud->distanceBar->transform())},
        {"combo", ScreenRect(hud->combo->trans->transform())},
        {"pepper meter", ScreenRect(hud->thingController->transform())},
        {"snail meter", ScreenRect(hud->snailController->transform())},
        {"sprint button", ScreenRect(hud->sprintButton->transform())},
        {"slow button", ScreenRect(hud->slowButton->transform())},
    };
    ASSERT_FALSE(hud->arrowContainer->children().empty());
    boxes.push_back({"bullet warning", ScreenRect(*hud->arrowContainer->children().front())});
    const eng::Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const eng::Rect& r = boxes[i].rect;
        EXPECT_GT(r.width, 0) << boxes[i].name;
        EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.xMax() <= screen.xMax() && r.yMax() <= screen.yMax())
            << boxes[i].name << " leaves the screen: " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(r, boxes[j].rect)) << boxes[i].name << " overlaps " << boxes[j].name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, HudLayoutTest,
                         ::testing::Values(Display{"zh", 1920, 1080}, Display{"en", 1920, 1080},
                                           Display{"zh", 1280, 720}, Display{"en", 1280, 720}),
                         [](const ::testing::TestParamInfo<Display>& info) { return Name(info.param); });

}  // namespace
}  // namespace vs
