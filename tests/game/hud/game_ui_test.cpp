// The HUD in the real game, headless: the controller's calls reach it, the meters count, the
// warnings keep their time.
#include "game/hud/game_ui.h"
#include "game/hud/icon_pulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/hud/combo.h"
#include "game/hud/distance_bar.h"
#include "game/hud/role_info.h"
#include "game/hud/snail_controller.h"
#include "game/hud/special_thing_controller.h"
#include "game/hud/special_thing_item.h"
#include "game/hud/warning_bar.h"
#include "game/progress/game_save.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_physx.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/run_flags_access.h"

namespace vs::testing {
namespace {

// Tests count time in frames: half a second is 30 steps.
constexpr int kFramesPerSecond = 60;

class GameUITest : public ::testing::Test {
protected:
    // The checks are here and not in a constructor because a fatal failure in SetUp keeps the test
    // body from running with null pointers.
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        ASSERT_NE(gm, nullptr);
        // The controller knows the HUD by its port; the cast gives the tests its widgets.
        hud = dynamic_cast<GameUI*>(eng::Scene::ActivePart<HudPort>());
        ASSERT_NE(hud, nullptr) << "the quick start opens the HUD, which registers with the controller";
    }

    // A part counts as shown when its object and all its parents are active. A null one counts as
    // hidden, so a widget that was not created fails a check instead of crashing it.
    static bool Shown(const eng::Behaviour* part) { return part && part->gameObject().activeInHierarchy(); }
    static bool Shown(const eng::GameObject* object) { return object && object->activeInHierarchy(); }
    // Counts the icons that are really visible, so a test can compare them with the number the
    // meter itself reports.
    int LitPeppers() const {
        int lit = 0;
        for (const auto& slot : hud->thingController->things) lit += Shown(slot->icon.get()) ? 1 : 0;
        return lit;
    }
    int LitSnails() const {
        int lit = 0;
        for (const auto& icon : hud->snailController->icons) lit += icon->activeInHierarchy() ? 1 : 0;
        return lit;
    }
    std::size_t LiveWarnings() const { return hud->arrowContainer->children().size(); }

    // The game is declared first; the two pointers below refer to objects living in it and own
    // nothing.
    GameHarness game;
    GameManager* gm = nullptr;
    GameUI* hud = nullptr;
};

// No frame is stepped between a change and its check: both texts must follow at once. The distance
// is rounded to two decimals, 123.456 to 123.46.
TEST_F(GameUITest, TheControllersDistanceAndTheSavesCoinsReachTheTexts) {
    EXPECT_EQ(hud->distacneText->text(), "0.00M");
    gm->SetDistance(123.456f);
    EXPECT_EQ(hud->distacneText->text(), "123.46M");
    GameManager::save()->SetCoin(4321);
    EXPECT_EQ(hud->coinText->text(), "4321");
}

TEST_F(GameUITest, TheSnailMeterHoldsThreeAndTheSlowButtonFollowsIt) {
    struct Step {
        int snail;
        int lit;
        bool button;
    };
    // The controller's count goes +1 per snail, -1 per slow-down, 0 on a clear.
    const Step steps[] = {{1, 1, true}, {1, 2, true}, {1, 3, true}, {1, 3, true},
                          {-1, 2, true}, {-1, 1, true}, {-1, 0, false}, {-1, 0, false},
                          {1, 1, true}, {0, 0, false}};
    // The steps build on each other. A fourth snail leaves the meter at 3, and a slow-down at 0
    // leaves it at 0, so the next snail gives 1 and does not have to make up a debt.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        hud->SetSnail(steps[i].snail);
        EXPECT_EQ(hud->snailController->currentNumber(), steps[i].lit) << "step " << i;
        EXPECT_EQ(LitSnails(), steps[i].lit) << "step " << i;
        EXPECT_EQ(Shown(hud->slowButton.get()), steps[i].button) << "step " << i;
    }
}

TEST_F(GameUITest, TheSlowButtonWorksOnlyInFreeFlight) {
    hud->SetSnail(1);
    PlayerPhysx* body = eng::Scene::ActivePart<PlayerPhysx>();
    ASSERT_NE(body, nullptr);
    // The motion is set directly rather than played up to, so both presses happen with no frame
    // between them. The refused first press must leave the single charge in place, or the second
    // would have nothing to spend.
    body->motion = Motion::RopeMotion;
    hud->slowButton->onClick.Raise();
    EXPECT_FALSE(body->isSlowed()) << "swinging on the rope";
    body->motion = Motion::ProjectileMotion;
    hud->slowButton->onClick.Raise();
    EXPECT_TRUE(body->isSlowed()) << "flying";
    EXPECT_EQ(hud->snailController->currentNumber(), 0) << "the slow-down spent the charge";
}

TEST_F(GameUITest, TheSlowButtonIsRefusedToTheFallenTheCaughtAndTheSlowed) {
    struct Case {
        const char* name;
        bool dead, caught, slowed;
    };
    const Case cases[] = {{"dead", true, false, false}, {"caught by the pursuer", false, true, false},
                          {"already slowed", false, false, true}};
    for (const Case& c : cases) {
        PlayerPhysx* body = eng::Scene::ActivePart<PlayerPhysx>();
        ASSERT_NE(body, nullptr);
        // The cases share one game, so each starts by undoing the last: the slow-down ends, the
        // meter is emptied and then filled to two. The flags below are written in every case, also
        // when false, for the same reason.
        body->StopSlow();
        body->motion = Motion::ProjectileMotion;
        hud->SetSnail(0);
        hud->SetSnail(1);
        hud->SetSnail(1);
        testing::RunFlagsAccess::SetDead(*gm, c.dead);
        gm->SetTouchPursuer(c.caught);
        if (c.slowed) gm->PlayerSlow(true);
        // Read after the set-up, so a charge that PlayerSlow might take is not blamed on the
        // button.
        const int charges = hud->snailController->currentNumber();
        hud->slowButton->onClick.Raise();
        EXPECT_EQ(hud->snailController->currentNumber(), charges) << c.name << ": no charge spent";
        // Checks the slowed state as well as the charge: a refused press must neither start a
        // slow-down nor end the one already running.
        EXPECT_EQ(body->isSlowed(), c.slowed) << c.name;
    }
}

// The third pepper sprints at once and the sprint's end empties the meter, so a press of the
// sprint button could never start one: it is never shown.
TEST_F(GameUITest, TheSprintButtonNeverShowsForThePepperMeterSprintsByItself) {
    struct Step {
        const char* what;
        int peppers;  // the controller's count handed to the HUD; -1: the sprint ends
        bool sprinting;
    };
    const Step steps[] = {{"no pepper", 0, false},      {"one pepper", 1, false},  {"two peppers", 2, false},
                          {"the third", 3, true},       {"sprint over", -1, false}, {"one again", 1, false},
                          {"cleared by the controller", 0, false}};
    // The run is taken out of its wait for the first tap, since a waiting run refuses to sprint.
    testing::RunFlagsAccess::SetWaiting(*gm, false);
    for (const Step& step : steps) {
        if (step.peppers < 0) {
            // The sprint is ended through the controller and not through the HUD, because emptying
            // the meter has to follow from that end. Then "one again" shows that the count starts
            // afresh.
            gm->PlayerSprint(false);
        } else {
            // Unlike SetSnail, which takes a change, this takes the total number of peppers.
            hud->SetSpecialThing(step.peppers);
        }
        EXPECT_EQ(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting(), step.sprinting) << step.what;
        EXPECT_FALSE(Shown(hud->sprintButton.get())) << step.what;
    }
}

TEST_F(GameUITest, TheSprintButtonSprintsUnlessTheRunIsWaitingOverOrCaught) {
    struct Case {
        const char* name;
        bool waiting, dead, caught, sprints;
    };
    const Case cases[] = {{"in flight", false, false, false, true},
                          {"waiting for the first tap", true, false, false, false},
                          {"dead", false, true, false, false},
                          {"caught by the pursuer", false, false, true, false}};
    for (const Case& c : cases) {
        // The first case leaves the player sprinting; without this the refused cases would find
        // that sprint still running and fail.
        gm->PlayerSprint(false);
        testing::RunFlagsAccess::SetWaiting(*gm, c.waiting);
        testing::RunFlagsAccess::SetDead(*gm, c.dead);
        gm->SetTouchPursuer(c.caught);
        // Raising the click directly reaches the handler although the button is hidden, so its
        // guards are tested even where no tap could arrive.
        hud->sprintButton->onClick.Raise();
        EXPECT_EQ(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting(), c.sprints) << c.name;
    }
}

// The slots are numbered from 0, and a slot's bar leads to the next slot: two peppers fill the bar
// of slot 0, three also show that of slot 1. The blaze belongs to the last slot.
TEST_F(GameUITest, ThePepperMeterLightsSlotsFillsBarsAndSprintsOnTheThird) {
    SpecialThingController& meter = *hud->thingController;
    hud->SetSpecialThing(1);
    EXPECT_EQ(LitPeppers(), 1);
    EXPECT_FALSE(Shown(meter.things[0]->bar.get())) << "one charge: no bar yet";
    hud->SetSpecialThing(2);
    EXPECT_EQ(LitPeppers(), 2);
    ASSERT_TRUE(Shown(meter.things[0]->bar.get())) << "the bar to the second slot fills";
    // 15 frames are a quarter of a second, half the time the bar takes, so about 0.5 is expected.
    // The limits 0.3 and 0.7 leave a tenth of a second either way.
    game.Step(kFramesPerSecond / 4);
    const float quarter = meter.things[0]->bar->fillAmount;
    EXPECT_GT(quarter, 0.3f);
    EXPECT_LT(quarter, 0.7f) << "half a second to fill";
    // Now 0.75 s have passed, well beyond the end of the fill, which must stop at exactly 1.
    game.Step(kFramesPerSecond / 2);
    EXPECT_FLOAT_EQ(meter.things[0]->bar->fillAmount, 1);
    EXPECT_FALSE(Shown(meter.things[2]->effect3.get()));

    hud->SetSpecialThing(3);
    EXPECT_EQ(LitPeppers(), 3);
    EXPECT_TRUE(Shown(meter.things[1]->bar.get()));
    EXPECT_TRUE(Shown(meter.things[2]->effect3.get())) << "full blaze";
    EXPECT_TRUE(meter.things[0]->iconAnima->enabled()) << "the lit peppers throb";
    EXPECT_FLOAT_EQ(meter.things[0]->icon->material().GetFloat("_HeatForce"), SpecialThingItem::kFullHeat);
    EXPECT_TRUE(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting()) << "the third pepper sprints at once";

    // Ending the sprint must reset the whole meter without another frame: the count, the icons,
    // the bar, the blaze, the throbbing and the heat in the material.
    gm->PlayerSprint(false);
    EXPECT_EQ(meter.currentNumber(), 0) << "the sprint's end empties the meter";
    EXPECT_EQ(LitPeppers(), 0);
    EXPECT_FALSE(Shown(meter.things[0]->bar.get()));
    EXPECT_FALSE(Shown(meter.things[2]->effect3.get()));
    EXPECT_FALSE(meter.things[0]->iconAnima->enabled());
    EXPECT_FLOAT_EQ(meter.things[0]->icon->material().GetFloat("_HeatForce"), 0) << "cooled down";
}

TEST_F(GameUITest, TheComboSlidesInAndRollsTheNumberOnTheOtherText) {
    Combo& combo = *hud->combo;
    EXPECT_FALSE(Shown(&combo));
    hud->ShowCombo(1);
    ASSERT_TRUE(Shown(&combo));
    // 12 frames are 0.2 s, twice the time of the slide, so the position must be exactly at rest.
    game.Step(kFramesPerSecond / 5);
    EXPECT_FLOAT_EQ(combo.trans->anchoredPosition().x, 0) << "slid in within 0.1 s";

    // Two texts take turns: 1 stands on text1, 2 rolls in on text2, 3 goes back to text1. The
    // string changes at once and only the movement and the fade take frames, so it can be read
    // before stepping.
    hud->ShowCombo(2);
    EXPECT_EQ(combo.text2->text(), "2");
    game.Step(kFramesPerSecond / 3);
    EXPECT_FLOAT_EQ(combo.text2->rectTransform().anchoredPosition().y, 0) << "rolled in within 0.2 s";
    EXPECT_FLOAT_EQ(combo.text2->color.a, 1);
    EXPECT_FLOAT_EQ(combo.text1->color.a, 0) << "the old number faded";
    hud->ShowCombo(3);
    EXPECT_EQ(combo.text1->text(), "3");

    // A count of 0 hides the combo and puts 1 back on text1, where the next combo begins.
    hud->ShowCombo(0);
    EXPECT_FALSE(Shown(&combo));
    EXPECT_EQ(combo.text1->text(), "1");
}

TEST_F(GameUITest, AWarningHoldsWhilePausedBlinksAtItsEndThenSendsTheBullet) {
    int bullets = 0;
    // The second argument is the length in seconds. The callback stands for the bullet and is
    // counted to show that it is sent once.
    hud->ShowWarnning(3, 3, [&bullets] { ++bullets; });
    ASSERT_EQ(LiveWarnings(), 1u);
    WarningBar* warning = hud->arrowContainer->children()[0]->gameObject().GetComponent<WarningBar>();
    ASSERT_NE(warning, nullptr);
    testing::RunFlagsAccess::SetPause(*gm, true);
    // Five seconds are longer than the whole warning, so a timer that ran on during the pause
    // would have fired by now.
    game.Step(5 * kFramesPerSecond);
    EXPECT_EQ(bullets, 0) << "a paused game holds the warning";
    testing::RunFlagsAccess::SetPause(*gm, false);
    // 3 s of play: 2.5 s steady, then the blink.
    game.Step(kFramesPerSecond * 5 / 2);
    EXPECT_TRUE(warning->warningImage->enabled()) << "steady until the last 0.4 s";
    std::vector<bool> shown;
    // About 30 frames of the warning are left; three more allow for rounding in the summed frame
    // times.
    for (int i = 0; i < kFramesPerSecond / 2 + 3; ++i) {
        game.Step();
        // The bar goes away with its bullet, so the loop stops before it would read the image
        // again.
        if (bullets) break;
        shown.push_back(warning->warningImage->enabled());
    }
    ASSERT_EQ(bullets, 1) << "the bullet comes after 3 s of play";
    // At least 28 of the 30 frames must come before the bullet, which catches a warning that ends
    // early.
    EXPECT_GE(shown.size(), static_cast<std::size_t>(kFramesPerSecond / 2 - 2)) << "not before";
    game.Step();
    EXPECT_EQ(LiveWarnings(), 0u) << "the warning goes with its bullet";
    int flips = 0;
    // A flip is a change between neighbouring frames. Three are enough to tell blinking from a
    // single switch-off, without depending on the exact frame of each change.
    for (std::size_t i = 1; i < shown.size(); ++i) flips += shown[i] != shown[i - 1] ? 1 : 0;
    EXPECT_GE(flips, 3) << "hidden, shown, hidden, shown, hidden";
}

TEST_F(GameUITest, DestroyWarningDropsTheBullets) {
    int bullets = 0;
    hud->ShowWarnning(3, 1, [&bullets] { ++bullets; });
    hud->ShowWarnning(4, 1, [&bullets] { ++bullets; });
    hud->DestroyWarning();
    // Both warnings last one second, so two seconds are enough for any callback that survived to
    // show itself.
    game.Step(2 * kFramesPerSecond);
    EXPECT_EQ(bullets, 0);
    EXPECT_EQ(LiveWarnings(), 0u);
}

}  // namespace
}  // namespace vs::testing

namespace vs::testing {
namespace {

TEST_F(GameUITest, TheDistanceBarShowsTheSegmentTheRunIsIn) {
    DistanceBar& bar = *hud->distanceBar;
    struct Case {
        float distance;
        int segment;
        const char* start;
        const char* end;
    };
    // A segment includes its start but not its end: 99 is in the first and 100 in the second.
    // Beyond the last end of 5000 the bar stays on segment 15, so 9000 still shows 4000 to 5000.
    const Case cases[] = {{0, 1, "0", "100"},      {99, 1, "0", "100"},      {100, 2, "100", "250"},
                          {250, 3, "250", "400"},  {1000, 7, "1000", "1250"}, {9000, 15, "4000", "5000"}};
    for (const Case& c : cases) {
        gm->SetDistance(c.distance);
        // Refreshed by hand, so no frame runs that could move the player and change the distance
        // just set.
        hud->RefreshDistanceBar();
        EXPECT_EQ(bar.segment(), c.segment) << c.distance << " m";
        EXPECT_EQ(bar.startText->text(), c.start) << c.distance << " m";
        EXPECT_EQ(bar.endText->text(), c.end) << c.distance << " m";
        // Matters most for 9000, far past the segment's end, where an unlimited pin would leave
        // the bar.
        EXPECT_LE(bar.playerIcon->anchoredPosition().x, bar.gameObject().GetComponent<eng::RectTransform>()->rect().width) << "the pin stays on the bar";
    }
    gm->Restart();
    EXPECT_EQ(bar.segment(), 1) << "a new run starts at the first segment";
}

TEST_F(GameUITest, ThePursuersPinShowsOnlyInsideTheSegment) {
    DistanceBar& bar = *hud->distanceBar;
    gm->CreatePursuer();
    ASSERT_TRUE(gm->currPursuer());
    eng::GameObject& pursuer = *gm->currPursuer();
    // The player's distance chooses the segment, here 100 to 250; the pursuer is then placed
    // against that range.
    gm->SetDistance(150);
    hud->RefreshDistanceBar();
    ASSERT_EQ(bar.segment(), 2) << "100 to 250 m";
    const float width = bar.gameObject().GetComponent<eng::RectTransform>()->rect().width;
    struct Case {
        float x;
        bool shown;
        float pinX;
    };
    // The start is excluded and the end included, so 100 hides the pin and 250 puts it at the full
    // width. In between it is in proportion: (175 - 100) / 150 is half the width.
    const Case cases[] = {{50, false, 0}, {100, false, 0}, {175, true, width / 2}, {250, true, width}};
    for (const Case& c : cases) {
        pursuer.transform().SetPosition({c.x, 0, 0});
        hud->RefreshDistanceBar();
        EXPECT_EQ(bar.pursuerIcon->gameObject().activeSelf(), c.shown) << "pursuer at " << c.x;
        // A hidden pin's position is of no interest, so the zeros in the table are not compared.
        if (c.shown) {
            EXPECT_NEAR(bar.pursuerIcon->anchoredPosition().x, c.pinX, 0.01f) << "pursuer at " << c.x;
        }
    }
}

}  // namespace
}  // namespace vs::testing

namespace vs::testing {
namespace {

TEST_F(GameUITest, TheCountdownShowsThreeTwoOneHalfASecondEach) {
    gm->StartRoutine(hud->Countdown());
    struct Moment {
        int frame;
        bool shown;
        const char* number;
    };
    // The moments lie in the middle of half-second slots of 30 frames, 15 frames from either edge,
    // so a frame's difference in timing cannot change the answer. The first slot shows nothing
    // yet, and by frame 135 the countdown is gone.
    const Moment moments[] = {{15, false, ""}, {45, true, "3"}, {75, true, "2"}, {105, true, "1"}, {135, false, ""}};
    int frame = 0;
    for (const Moment& m : moments) {
        // The frames in the table count from the start, so only the difference is stepped.
        game.Step(m.frame - frame);
        frame = m.frame;
        ASSERT_EQ(hud->countdown->activeSelf(), m.shown) << "frame " << m.frame;
        if (m.shown) {
            EXPECT_EQ(hud->countdownText->text(), m.number) << "frame " << m.frame;
        }
    }
}

TEST_F(GameUITest, ThePauseButtonPausesUnderThePauseWindow) {
    testing::RunFlagsAccess::SetWaiting(*gm, false);
    hud->pauseButton->onClick.Raise();
    EXPECT_TRUE(gm->isPause());
    const UIManager* manager = UIManager::existing();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->top(), nullptr);
    // The press must do two things, hold the game and open the window on top of the others; either
    // alone would leave the player stuck or the run going.
    EXPECT_EQ(manager->top()->name(), WindowName::PauseUI);
    EXPECT_FALSE(hud->pausedMark->activeSelf()) << "the window says it is paused";
}

TEST_F(GameUITest, ThePauseButtonDoesNotLiftASprintsHold) {
    testing::RunFlagsAccess::SetWaiting(*gm, false);
    // A sprint uses the same pause flag as the pause button. A press that merely toggled the flag
    // would set the game going in the middle of the sprint.
    gm->PlayerSprint(true);
    ASSERT_TRUE(gm->isPause()) << "the sprint holds the rest of the game";
    hud->pauseButton->onClick.Raise();
    EXPECT_TRUE(gm->isPause());
    EXPECT_TRUE(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting());
}

TEST_F(GameUITest, TheSwitchCameraButtonIsShownOnlyInAMatchAndFollowsTheFirstOpponent) {
    EXPECT_FALSE(Shown(hud->switchCameraButton.get())) << "no opponents to follow";
    // The mode is set before the start, because the run that StartGame begins is the one that must
    // have opponents.
    gm->SetAIMode(true);
    gm->StartGame();
    // The opponents take some frames to appear. The loop stops at the first one and gives up after
    // ten seconds; the check after it tells the two apart.
    for (int frame = 0; frame < 10 * kFramesPerSecond && MatchOpponents(*eng::Scene::Active()).empty(); ++frame) game.Step();
    ASSERT_FALSE(MatchOpponents(*eng::Scene::Active()).empty());
    EXPECT_TRUE(Shown(hud->switchCameraButton.get()));
    hud->switchCameraButton->onClick.Raise();
    // Compares identities: the camera must hold the very object that comes first in the list of
    // opponents.
    EXPECT_EQ(eng::Scene::ActivePart<CameraControl>()->player.get(), MatchOpponents(*eng::Scene::Active()).front().get());
}

TEST_F(GameUITest, ThePlayersPinShowsTheFaceOfTheRoleEachRunPlays) {
    DistanceBar* bar = hud->distanceBar.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->playerFace, nullptr);
    ASSERT_EQ(bar->faces.size(), 6u) << "one face per role";
    EXPECT_EQ(bar->playerFace->sprite, bar->faces[0]) << "the save's role";
    // Two runs in one game show that the face is chosen anew at each start and not once when the
    // HUD opens. Role 5 is also the last index of the six faces.
    for (const int role : {3, 5}) {
        gm->SetRole(role);
        testing::RunFlagsAccess::SetWaiting(*gm, false);
        gm->StartGame();
        // The run may need a few frames to begin, so up to a second is allowed before the face is
        // checked.
        for (int frame = 0; frame < kFramesPerSecond && !gm->isGaming(); ++frame) game.Step();
        ASSERT_TRUE(gm->isGaming());
        EXPECT_EQ(bar->playerFace->sprite, bar->faces[static_cast<std::size_t>(role)]) << role;
    }
}

TEST_F(GameUITest, EveryNameTagShowsOneNameOnAndOffScreenAndNoTwoShareIt) {
    // Many more tags than a match has, so that names drawn at random would repeat.
    constexpr int kTags = 10;
    for (int i = 0; i < kTags; ++i) hud->CreateRoleInfo({});
    std::vector<std::string> names;
    for (const eng::Transform* child : hud->roleInfoContainer->children()) {
        const RoleInfo* tag = child->gameObject().GetComponent<RoleInfo>();
        ASSERT_NE(tag, nullptr);
        const std::string& onScreen = tag->visibleCountryText->text();
        // A tag has one text and icon for when its runner is in view and another for when it is
        // not; they must agree, or the runner would change identity at the screen's edge.
        EXPECT_EQ(tag->invisibleCountryText->text(), onScreen);
        EXPECT_EQ(tag->invisibleCountryIcon->sprite, tag->visibleCountryIcon->sprite);
        EXPECT_FALSE(onScreen.empty());
        names.push_back(onScreen);
    }
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kTags));
    // Sorting brings equal names together, so a look at neighbours finds any repeat.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name shown twice";
}

// The search starts at a given index, goes on past the end to the beginning, and stops after one
// round. From 2 with Cy taken it comes to Ann. When no name is free it returns the one at the
// start, so a tag still has a name. Null entries among the taken names are skipped.
TEST(RoleInfoNameTest, TakesTheFirstNameFromItsStartThatNoOtherTagShows) {
    const char* const names[] = {"Ann", "Bo", "Cy"};
    const struct {
        std::size_t start;
        std::vector<const char*> taken;
        std::string expected;
    } cases[] = {
        {1, {}, "Bo"},
        {1, {"Bo"}, "Cy"},
        {2, {"Cy"}, "Ann"},  // wraps round
        {0, {"Ann", "Bo"}, "Cy"},
        {1, {"Ann", "Bo", "Cy"}, "Bo"},  // every name taken: the drawn one
        {0, {nullptr, "Ann"}, "Bo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoleInfo::UnusedName(names, c.start, c.taken), c.expected) << c.start;
    }
    // With no names to choose from, the result is an empty string and not null, so it can be shown
    // as it is.
    EXPECT_STREQ(RoleInfo::UnusedName({}, 0, {}), "");
}

}  // namespace
}  // namespace vs::testing
