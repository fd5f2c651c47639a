// The guided first run's panels on every screen shape in both languages: at each of the four
// frozen moments the panel stays on the screen, its texts fit, and it covers neither the
// character, nor the HUD (the distance bar above all), nor the spotlight it points at.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/frame_phases.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/hud/distance_bar.h"
#include "game/hud/game_ui.h"
#include "game/hud/guide/guide_ui.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/screen_boxes.h"
#include "game/progress/game_save.h"
#include "game/swing/camera_control.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/screen_rects.h"
#include "game/ui/menu/select_scene_button.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/layout_boxes.h"
#include "tests/support/test_output.h"

namespace vs::testing {
namespace {

// Google Test builds a new fixture, and with it a new harness, for each screen shape, so one run
// of the test plays all four moments on a single display.
class GuideLayoutTest : public ::testing::TestWithParam<HarnessDisplay> {
protected:
    GuideLayoutTest() : game({}, {}, GetParam()) {}

    // Looks before each step, so a condition that already holds costs no frame, and once more at
    // the end, so one met by the very last step still counts. Returns false when the frames run
    // out.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) game.Step();
        return done();
    }
    // Goes through a tap at the button's centre on the screen, then gives it two frames to take
    // effect. A null button fails the test, but the assertion leaves only this helper and the
    // caller carries on.
    void Press(const eng::Selectable* button) {
        ASSERT_NE(button, nullptr);
        game.TapScreen(Centre(button->rectTransform().ScreenBounds()));
        game.Step(2);
    }
    // The panel up now, checked against everything it must leave in sight.
    void ExpectClearPanel(const GuideUI& guide, const eng::GameObject& panel, const std::string& step) {
        const std::string where = DisplayName(GetParam()) + " " + step;
        const GameUI* hud = dynamic_cast<GameUI*>(eng::Scene::ActivePart<HudPort>());
        const GameManager* gm = GameManager::existing();
        const CameraControl* camera = eng::Scene::ActivePart<CameraControl>();
        ASSERT_TRUE(hud && gm && gm->playerTrans() && camera && camera->mainCamera());
        std::vector<NamedBox> seen;
        std::array<eng::Rect, kMaxHudWidgets> widgets{};
        const std::size_t count = HudWidgetBoxes(*hud, widgets);
        for (std::size_t i = 0; i < count; ++i) seen.push_back({"a HUD widget", widgets[i]});
        seen.push_back({"the distance bar", WidgetScreenBox(*hud->distanceBar->gameObject().GetComponent<eng::RectTransform>())});
        const eng::Rect character = BodyScreenBox(*gm->playerTrans(), *camera->mainCamera());
        // A character shrunk to almost nothing would be easy to keep clear of, so the comparisons
        // below mean something only once its box is wider than 50.
        ASSERT_GT(character.width, 50) << where << ": the character is drawn";
        seen.push_back({"the character", character});
        if (guide.stepThreeButton->gameObject().activeInHierarchy()) {
            seen.push_back({"the spotlight's target", WidgetScreenBox(guide.stepThreeButton->rectTransform())});
        }
        const NamedBox box{"the " + step + " panel", WidgetScreenBox(*panel.GetComponent<eng::RectTransform>())};
        const eng::Vec2 screen{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        // Given a list of one, this checks just the screen's edges. The HUD's pieces are compared
        // with the panel in the next call, not with one another.
        ExpectOnScreenAndApart(std::vector<NamedBox>{box}, screen, where);
        ExpectClearOf(box, seen, where);
        ExpectTextsFit(panel, where);
        // The picture of the moment, drawn as it stands.
        eng::RenderFrame(game.scene(), game.engine().renderer(), true);
        EXPECT_TRUE(game.engine().renderer().SaveScreenshot(TestOutputFile("guide/" + step + "_" + DisplayName(GetParam()) + ".png")));
    }

    GameHarness game;
};

TEST_P(GuideLayoutTest, EachPanelLeavesTheCharacterTheHudAndItsTargetInSight) {
    ASSERT_TRUE(game.ok()) << game.error();
    game.Step(30);
    UIManager* windows = UIManager::existing();
    // Asked anew at every call, because the window on top is the menu before the press and the
    // guide after it. A missing manager gives null, which the assertions report.
    const auto top = [windows]() -> eng::GameObject* { return windows ? windows->top() : nullptr; };
    MainMenuUI* menu = top() ? top()->GetComponent<MainMenuUI>() : nullptr;
    ASSERT_NE(menu, nullptr);
    Press(menu->forestButton->button.get());
    GuideUI* guide = top() ? top()->GetComponent<GuideUI>() : nullptr;
    ASSERT_NE(guide, nullptr) << "a new player's first run is the tutorial";
    const auto panelUp = [guide] { return guide->waitingForTap(); };
    // The third panel is looked up as a child of stepThree named Panel, and a missing child
    // becomes null here for the loop to report rather than a crash.
    const struct {
        const char* name;
        eng::GameObject* panel;
        eng::Button* button;
    } steps[] = {
        {"first", guide->stepOne.get(), guide->stepOneButton.get()},
        {"second", guide->stepTwo.get(), guide->stepTwoButton.get()},
        {"third", guide->stepThree->transform().Find("Panel") ? &guide->stepThree->transform().Find("Panel")->gameObject() : nullptr,
         guide->stepThreeButton.get()},
        {"fourth", guide->stepFour.get(), guide->stepFourButton.get()},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(StepUntil(panelUp, 600)) << step.name;
        ASSERT_TRUE(step.panel && step.panel->activeInHierarchy()) << step.name;
        game.Step(15);  // the pop-in and the spotlight are over
        ExpectClearPanel(*guide, *step.panel, step.name);
        // The tap has to end waitingForTap within its two frames. If it still held, the next round
        // would stop waiting at once and could find its panel not yet up.
        Press(step.button);
    }
    EXPECT_TRUE(GameManager::save()->finishGuide());
}

// Google Test takes only letters, digits and underscores in these names and wants each one unique,
// so DisplayName must differ between shapes.
INSTANTIATE_TEST_SUITE_P(Shapes, GuideLayoutTest, ::testing::ValuesIn(EveryShape(true)),
                         [](const ::testing::TestParamInfo<HarnessDisplay>& info) { return DisplayName(info.param); });

}  // namespace
}  // namespace vs::testing
