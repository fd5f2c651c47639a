// The HUD on every screen shape in both languages. Mid-run with everything it can show at once
// (distance, coins, a combo, the pepper meter filling, the snail meter with its slow button, the
// sprint button and a bullet warning), and through a match, from the countdown with four swingers
// on the start rope to the race with its name tags and edge indicators: no piece leaves the
// screen or covers another, the distance bar or the character. The pictures are saved to the test
// output folder for a look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ai/ai_match.h"
#include "game/flow/game_manager.h"
#include "game/hud/combo.h"
#include "game/hud/distance_bar.h"
#include "game/hud/game_ui.h"
#include "game/hud/role_info.h"
#include "game/hud/screen_boxes.h"
#include "game/hud/snail_controller.h"
#include "game/hud/special_thing_controller.h"
#include "game/progress/game_save.h"
#include "game/swing/camera_control.h"
#include "tests/support/game_harness.h"
#include "tests/support/layout_boxes.h"
#include "tests/support/scripted_shots.h"
#include "tests/support/test_output.h"

namespace vs::testing {
namespace {

constexpr long kShotFrame = 40;
// The match as the seed plays it: the countdown over the four swingers on the start rope, then
// the race, in which the idle player falls behind the opponents.
constexpr Moment kCountdown{"countdown", 572};
constexpr long kRaceStart = 610;
constexpr Moment kRace{"race", 760};
constexpr long kRaceEnd = 900;

std::filesystem::path Shot(const std::string& what, const HarnessDisplay& d) {
    return TestOutputFile("hud/" + what + "_" + DisplayName(d) + ".png");
}

void AddShown(std::vector<NamedBox>& boxes, const char* name, const eng::Transform* widget) {
    if (!widget || !widget->gameObject().activeInHierarchy()) return;
    if (const auto* rect = widget->gameObject().GetComponent<eng::RectTransform>()) boxes.push_back({name, WidgetScreenBox(*rect)});
}

// Every piece of the HUD that shows, each with all it draws.
std::vector<NamedBox> HudBoxes(const GameUI& hud) {
    std::vector<NamedBox> boxes;
    AddShown(boxes, "distance", &hud.distacneText->transform());
    AddShown(boxes, "coins", hud.coinText->transform().parent());
    AddShown(boxes, "pause", &hud.pauseButton->transform());
    AddShown(boxes, "restart", &hud.restartButton->transform());
    AddShown(boxes, "switch camera", &hud.switchCameraButton->transform());
    AddShown(boxes, "distance bar", &hud.distanceBar->transform());
    AddShown(boxes, "combo", &hud.combo->trans->transform());
    AddShown(boxes, "pepper meter", &hud.thingController->transform());
    AddShown(boxes, "snail meter", &hud.snailController->transform());
    AddShown(boxes, "sprint button", &hud.sprintButton->transform());
    AddShown(boxes, "slow button", &hud.slowButton->transform());
    AddShown(boxes, "finding", &hud.finding->transform());
    AddShown(boxes, "countdown", &hud.countdown->transform());
    for (const eng::Transform* warning : hud.arrowContainer->children()) AddShown(boxes, "bullet warning", warning);
    for (const eng::Transform* child : hud.roleInfoContainer->children()) {
        const RoleInfo* tag = child->gameObject().GetComponent<RoleInfo>();
        if (!tag) continue;
        const std::string name = tag->visibleCountryText->text();
        AddShown(boxes, ("name tag of " + name).c_str(), &tag->visible->transform());
        AddShown(boxes, ("indicator of " + name).c_str(), &tag->invisible->transform());
    }
    return boxes;
}

class HudLayoutTest : public ::testing::TestWithParam<HarnessDisplay> {
protected:
    eng::Vec2 Screen() const { return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }
    // No piece leaves the screen or covers another or the character.
    void ExpectClearLayout(const GameUI& hud, const std::string& when) {
        const std::string where = DisplayName(GetParam()) + " " + when;
        const std::vector<NamedBox> boxes = HudBoxes(hud);
        ExpectOnScreenAndApart(boxes, Screen(), where);
        const GameManager* gm = GameManager::existing();
        const CameraControl* camera = eng::Scene::ActivePart<CameraControl>();
        ASSERT_TRUE(gm && gm->playerTrans() && camera && camera->mainCamera());
        const NamedBox character{"the character", BodyScreenBox(*gm->playerTrans(), *camera->mainCamera())};
        ASSERT_GT(character.rect.width, 50) << where << ": the character is drawn";
        ExpectClearOf(character, boxes, where);
    }
};

TEST_P(HudLayoutTest, EverythingShownAtOnceFitsWithoutOverlap) {
    GameHarness game({}, {{Shot("run", GetParam()), kShotFrame}}, GetParam());
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    ASSERT_NE(gm, nullptr);
    GameUI* hud = dynamic_cast<GameUI*>(eng::Scene::ActivePart<HudPort>());
    ASSERT_NE(hud, nullptr);
    game.TapScreen(Screen() * 0.5f);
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
    ASSERT_TRUE(std::filesystem::exists(Shot("run", GetParam())));
    ASSERT_FALSE(hud->arrowContainer->children().empty());
    ASSERT_TRUE(hud->combo->trans->gameObject().activeInHierarchy());
    ExpectClearLayout(*hud, "mid-run");
    ExpectTextsFit(hud->gameObject(), DisplayName(GetParam()));
}

TEST_P(HudLayoutTest, AMatchsNameTagsAndIndicatorsCoverNothing) {
    const HarnessDisplay& d = GetParam();
    GameHarness game({}, {{Shot(kCountdown.name, d), kCountdown.frame}, {Shot(kRace.name, d), kRace.frame}}, d);
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    GameUI* hud = dynamic_cast<GameUI*>(eng::Scene::ActivePart<HudPort>());
    ASSERT_TRUE(gm && hud);
    gm->SetAIMode(true);
    gm->StartGame();
    FrameCursor cursor(game);
    cursor.StepTo(kCountdown.frame);
    ASSERT_EQ(MatchOpponents(game.scene()).size(), 3u);
    ASSERT_TRUE(hud->countdown->activeInHierarchy()) << "the countdown over the four swingers";
    ExpectClearLayout(*hud, "countdown");

    gm->SetCombo(1);
    gm->SetCombo(12);
    gm->SetSnail(1);
    hud->ShowSprintButton(true);
    hud->ShowWarnning(gm->playerTrans()->position().y + 1, 30, [] {});
    int indicatorsSeen = 0;
    for (long frame = kRaceStart; frame <= kRaceEnd && !::testing::Test::HasFailure(); frame += 10) {
        cursor.StepTo(frame);
        ExpectClearLayout(*hud, "race frame " + std::to_string(frame));
        for (const eng::Transform* child : hud->roleInfoContainer->children()) {
            const RoleInfo* tag = child->gameObject().GetComponent<RoleInfo>();
            indicatorsSeen += tag && tag->invisible->gameObject().activeInHierarchy() ? 1 : 0;
        }
    }
    EXPECT_GT(indicatorsSeen, 0) << "the opponents leave the view";
    EXPECT_TRUE(std::filesystem::exists(Shot(kRace.name, d)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudLayoutTest, ::testing::ValuesIn(EveryShape()),
                         [](const ::testing::TestParamInfo<HarnessDisplay>& info) { return DisplayName(info.param); });

}  // namespace
}  // namespace vs::testing
