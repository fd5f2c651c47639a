// The pause window, the revive offer and the result window with a record, in both languages at
// the two 16:9 sizes, and in English on a tall phone and a tablet: pictures to look at, and a check that every widget stays on the screen and
// every one-line text fits its box.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/window_names.h"
#include "game/ui/end_of_run/game_over_ui.h"
#include "game/ui/end_of_run/pause_ui.h"
#include "game/ui/end_of_run/result_tip_ui.h"
#include "game/ui/end_of_run/revive_ui.h"
#include "tests/game/ui/end_of_run/end_of_run_fixture.h"
#include "tests/support/test_output.h"

namespace vs::testing {
namespace {

// After the pop-in, and after the revive offer's decline button has come.
constexpr int kSettleFrames = 40;
constexpr int kDeclineShownFrames = 140;

struct Display {
    HarnessDisplay display;
    const char* name;
};

class EndOfRunScreenshotsTest : public ::testing::TestWithParam<Display> {};

// Every widget that draws lies inside the screen; a text that does not wrap fits its width. The
// dimmer covers the screen and the record burst may spill over its edge.
void ExpectInsideAndFitting(const eng::GameObject& window, eng::Vec2 screen, const std::string& what) {
    std::vector<const eng::Transform*> open{&window.transform()};
    while (!open.empty()) {
        const eng::Transform* t = open.back();
        open.pop_back();
        const std::string& name = t->gameObject().name();
        if (!t->gameObject().activeInHierarchy() || name == "Shade" || name == "RecordBurst") continue;
        for (const eng::Transform* child : t->children()) open.push_back(child);
        const auto* rect = t->gameObject().GetComponent<eng::RectTransform>();
        const auto* graphic = t->gameObject().GetComponent<eng::Graphic>();
        if (!rect || !graphic) continue;
        const eng::Rect b = rect->ScreenBounds();
        const std::string where = what + " " + name;
        EXPECT_GE(b.x, -0.5f) << where;
        EXPECT_GE(b.y, -0.5f) << where;
        EXPECT_LE(b.xMax(), screen.x + 0.5f) << where;
        EXPECT_LE(b.yMax(), screen.y + 0.5f) << where;
        const auto* text = dynamic_cast<const eng::Text*>(graphic);
        if (text && !text->wrap) {
            EXPECT_LE(text->PreferredSize().x, rect->rect().width + 1) << where << ": \"" << text->text() << "\"";
        }
    }
}

TEST_P(EndOfRunScreenshotsTest, TheWindowsThatCloseARun) {
    const Display& d = GetParam();
    const eng::Vec2 screen{static_cast<float>(d.display.width), static_cast<float>(d.display.height)};
    const auto shot = [&](const char* window) { return TestOutputFile(std::string("end_of_run/") + window + "_" + d.name + ".png"); };
    // Frames counted from the start: the harness steps 2, the fixture's run start 5.
    constexpr long kStart = 7;
    const long pauseShot = kStart + kSettleFrames;
    const long reviveShot = pauseShot + kDeathToWindowFrames + kDeclineShownFrames;
    const long resultShot = reviveShot + kSettleFrames + 2;
    const long tipShot = resultShot + 12;
    GameHarness game({}, {{shot("pause"), pauseShot}, {shot("revive"), reviveShot}, {shot("result"), resultShot},
                          {shot("result_tip"), tipShot}}, d.display);
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    UIManager* manager = UIManager::existing();
    ASSERT_TRUE(gm && manager);
    GameSave::existing()->SetFinishGuide(true);
    GameSave::existing()->SetTotalBestDistance(98.76f);
    gm->StartGame();
    game.Step(5);

    gm->SetPause(true);
    eng::GameObject* pause = manager->ShowUI(WindowName::PauseUI);
    ASSERT_NE(pause, nullptr);
    game.Step(kSettleFrames);
    ExpectInsideAndFitting(*pause, screen, "pause");
    pause->GetComponent<PauseUI>()->ContinueButtonOnClick();

    gm->SetCombo(12);
    gm->SetSpecialThing(3);
    gm->SetDistance(123.4f);
    gm->PlayerDeath();
    game.Step(kDeathToWindowFrames + kDeclineShownFrames);
    eng::GameObject* revive = manager->top();
    ASSERT_TRUE(revive && revive->GetComponent<ReviveUI>());
    ExpectInsideAndFitting(*revive, screen, "revive");
    revive->GetComponent<ReviveUI>()->CancelReviveButtonOnClick();
    game.Step(kSettleFrames + 2);
    eng::GameObject* result = manager->top();
    ASSERT_TRUE(result && result->GetComponent<GameOverUI>());
    ExpectInsideAndFitting(*result, screen, "result");

    eng::GameObject* tip = manager->ShowTipUI(WindowName::ResultTipUI);
    ASSERT_NE(tip, nullptr);
    tip->GetComponent<ResultTipUI>()->Show(d.display.language == "en" ? "No. 3" : "第 3 名");
    game.Step(12);
    ExpectInsideAndFitting(*tip, screen, "tip");
    std::cout << "screenshots: " << shot("*") << "\n";
}

INSTANTIATE_TEST_SUITE_P(Displays, EndOfRunScreenshotsTest,
                         ::testing::Values(Display{{1920, 1080, "zh"}, "1920x1080_zh"}, Display{{1920, 1080, "en"}, "1920x1080_en"},
                                           Display{{1280, 720, "zh"}, "1280x720_zh"}, Display{{1280, 720, "en"}, "1280x720_en"},
                                           // A tall phone and a tablet.
                                           Display{{2400, 1080, "en"}, "2400x1080_en"}, Display{{1440, 1080, "en"}, "1440x1080_en"}),
                         [](const ::testing::TestParamInfo<Display>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vs::testing
