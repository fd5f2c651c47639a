/*
 * Drives the window manager through opening, replacing, covering and closing windows, and judges
 * it by its stack, by clicks that reach the buttons and by what is left in the scene. Closing has
 * two stages: the window leaves the stack and stops taking touches at once, but its object lives
 * on until the fade ends, so checks for destruction come after FadeOut. The last test builds its
 * own scene, because there the manager has to wake with a renderer of a chosen size.
 */
#include "game/ui/ui_manager.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/match_rate.h"
#include "tests/game/ui/window_stack_fixture.h"

namespace vs::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowStackTest, OnlyTheTopWindowTakesTouches) {
    eng::GameObject* menu = manager->ShowUI("Menu");
    int& menuClicks = CountClicks(menu);
    Tap(kMenuButton);
    EXPECT_EQ(menuClicks, 1) << "alone, the window takes touches";

    eng::GameObject* pause = manager->ShowUI("Pause");
    int& pauseClicks = CountClicks(pause);
    Tap(kMenuButton);
    Tap(kPauseButton);
    EXPECT_EQ(menuClicks, 1) << "a covered window ignores touches";
    EXPECT_EQ(pauseClicks, 1);

    manager->CloseUI();
    Tap(kMenuButton);
    // FadeOut is not called before this tap. After it the Pause window would be destroyed, and a
    // tap on its old place would prove nothing.
    Tap(kPauseButton);
    EXPECT_EQ(menuClicks, 2) << "on top again, it takes touches again";
    EXPECT_EQ(pauseClicks, 1) << "a closing window no longer takes touches while it fades";
}

TEST_F(WindowStackTest, CloseAndShowReplacesTheTopWindow) {
    manager->ShowUI("Menu");
    eng::GameObject* game = manager->CloseAndShow("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_THAT(manager->stack(), ElementsAre(game));
    int& gameClicks = CountClicks(game);
    Tap(kGameButton);
    EXPECT_EQ(gameClicks, 1);
    FadeOut();
    // While the old window is still fading there are two RecordingWindow components in the scene
    // and the search could return either. After the fade only the one on the new window can match.
    EXPECT_EQ(scene.FindObjectOfType<RecordingWindow>(), game->GetComponent<RecordingWindow>())
        << "the replaced window is gone";
}

TEST_F(WindowStackTest, CloseAllAndShowLeavesOnlyTheNewWindow) {
    manager->ShowUI("Menu");
    manager->ShowUI("Game");
    manager->ShowUI("Pause");
    eng::GameObject* menu = manager->CloseAllAndShow("Menu");
    EXPECT_THAT(manager->stack(), ElementsAre(menu));
    int& menuClicks = CountClicks(menu);
    Tap(kMenuButton);
    EXPECT_EQ(menuClicks, 1);
}

TEST_F(WindowStackTest, ATipDoesNotBlockTheWindowUnderIt) {
    eng::GameObject* menu = manager->ShowUI("Menu");
    int& menuClicks = CountClicks(menu);
    eng::GameObject* tip = manager->ShowTipUI("Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_THAT(manager->stack(), ElementsAre(menu)) << "a tip does not join the stack";
    Tap(kMenuButton);
    EXPECT_EQ(menuClicks, 1);

    eng::GameObject* pause = manager->ShowUI("Pause");
    // The tip was opened first, so sorting by order of opening alone would put Pause above it.
    EXPECT_GT(tip->GetComponent<eng::Canvas>()->sortingOrder, pause->GetComponent<eng::Canvas>()->sortingOrder)
        << "a tip stays above windows opened after it";
    manager->CloseAll();
    FadeOut();
    EXPECT_FALSE(tip->isDestroying()) << "closing every window leaves the tip";
    EXPECT_TRUE(manager->stack().empty());
}

TEST_F(WindowStackTest, AMissingTemplateShowsNothingAndLeavesTheStackAsItWas) {
    manager->ShowUI("Menu");
    log.Clear();
    EXPECT_FALSE(manager->HasWindow("ShopUI"));
    EXPECT_EQ(manager->ShowUI("ShopUI"), nullptr);
    EXPECT_EQ(manager->ShowTipUI("ShopUI"), nullptr);
    EXPECT_EQ(manager->CloseAndShow("ShopUI"), nullptr) << "the menu closes, the shop cannot open";
    // ShowUI, ShowTipUI and CloseAndShow log one line each, while HasWindow only asks and logs
    // nothing.
    ASSERT_EQ(log.lines().size(), 3u) << log.Text();
    EXPECT_NE(log.lines()[0].find("UI/Windows/ShopUI"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(manager->stack().empty());

    // CloseAndShow closed the first Menu before it failed to open the shop, so the stack is empty
    // here and a new Menu is needed for the second half.
    int& menuClicks = CountClicks(manager->ShowUI("Menu"));
    manager->ShowUI("ShopUI");
    Tap(kMenuButton);
    EXPECT_EQ(menuClicks, 1) << "a window that could not open does not cover the top one";
}

// A template without a canvas, and one whose root is switched off: neither can move or take
// touches as a window does, yet both open and close without leaving anything behind.
TEST_F(WindowStackTest, OddTemplatesStillOpenAndClose) {
    for (const char* name : {"Bare", "Hidden"}) {
        // The Ref turns false once its object is destroyed, which makes the check after the fade
        // possible. A raw pointer would be left dangling there.
        const eng::Ref<eng::GameObject> window = manager->ShowUI(name);
        ASSERT_TRUE(window) << name;
        manager->CloseUI();
        FadeOut();
        EXPECT_FALSE(window) << name << " is destroyed";
    }
}

TEST_F(WindowStackTest, ATemplateWithoutACanvasIsReported) {
    manager->ShowUI("Bare");
    // The fixture clears the log after its own setup, so this one line can only come from opening
    // the window.
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("Bare"), std::string::npos) << log.lines()[0];
}

TEST_F(WindowStackTest, ClosingAnEmptyStackDoesNothing) {
    manager->CloseUI();
    manager->CloseAll();
    EXPECT_TRUE(manager->stack().empty());
    // Closing with nothing open must also leave the manager able to open the next window.
    EXPECT_NE(manager->ShowUI("Menu"), nullptr);
}

TEST_F(WindowStackTest, TheWindowsOwnFitTableComesBeforeTheScreensDefault) {
    struct Case {
        const char* window;
        float aspect;
        float match;
    };
    // At 1.7777778 the default is 1, so the 0.3 for "Fitted" must come from its own table, while
    // "Plain" gets the default. At 1.3333334 both expect 0.2, the value the default gives.
    const Case cases[] = {
        {"Fitted", 1.7777778f, 0.3f}, {"Fitted", 2.0f, 0.7f},    {"Fitted", 1.3333334f, 0.2f},
        {"Plain", 1.7777778f, 1.0f},  {"Plain", 1.3333334f, 0.2f}, {"Plain", 1.6f, 0.0f},
    };
    for (const Case& c : cases) {
        // The aspect and the default are written straight into the manager, in place of a measured
        // screen. Both must be set before ShowUI, since the canvas is checked right after opening,
        // with no frame run in between.
        manager->aspect = c.aspect;
        manager->matchRate = MatchRateFor(c.aspect);
        eng::GameObject* window = manager->ShowUI(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetComponent<eng::Canvas>()->matchWidthOrHeight, c.match) << c.window << " at " << c.aspect;
        manager->CloseUI();
    }
}

TEST_F(WindowStackTest, WindowsPopInWithAnOvershootAndFadeOut) {
    eng::GameObject* window = manager->ShowUI("Plain");
    eng::Transform& panel = *window->transform().Find("Panel");
    const auto* group = window->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(panel.localScale().x, 1) << "it starts small";
    float largest = 0;
    // The scale is sampled after each frame because the overshoot is brief: by the last of the 20
    // frames the panel is back at 1, and only the running maximum still shows that it went past.
    for (int i = 0; i < 20; ++i) {
        Frame();
        largest = std::max(largest, panel.localScale().x);
    }
    EXPECT_GT(largest, 1) << "it overshoots";
    EXPECT_FLOAT_EQ(panel.localScale().x, 1) << "and settles at its own size";
    EXPECT_EQ(group->alpha, 1);

    manager->CloseUI();
    // One frame into the fade the alpha must lie strictly between 0 and 1, which rules out both an
    // instant disappearance and a fade that has not begun.
    Frame();
    EXPECT_LT(group->alpha, 1);
    EXPECT_GT(group->alpha, 0);
    FadeOut();
    EXPECT_EQ(scene.FindObjectOfType<eng::Canvas>(), nullptr) << "the window is destroyed after its fade";
}

// The screen's shape is measured when the manager wakes, and every window it opens is fitted to it.
TEST(UIManagerScreenTest, FitsWindowsToTheRenderersShape) {
    eng::Renderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.Initialize({.headless = true, .width = 1024, .height = 768}, error)) << error;
    eng::test::LogCapture log;
    eng::Resources resources{{std::filesystem::path(__FILE__).parent_path() / "data"}};
    // The component types have to be registered before ShowUI builds a window from its template.
    eng::RegisterUIComponents(resources.components());
    RegisterUIWindows(resources.components());
    eng::Time time;
    eng::Scene scene{time};
    // The renderer and the resources are provided before the manager is added, because it measures
    // the screen as it wakes. Added first, it would find no renderer to measure.
    scene.Provide(&renderer);
    scene.Provide(&resources);
    UIManager& manager = scene.CreateObject("UI").AddComponent<UIManager>();
    EXPECT_FLOAT_EQ(manager.aspect, 1024.0f / 768);
    // 1024 / 768 is 4:3, for which MatchRateFor gives 0.2. "Plain" has no fit table, so its canvas
    // below must receive the same number.
    EXPECT_EQ(manager.matchRate, 0.2f);
    eng::GameObject* window = manager.ShowUI("Plain");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetComponent<eng::Canvas>()->matchWidthOrHeight, 0.2f);
    scene.UnloadNonPersistent();
}

}  // namespace
}  // namespace vs::testing
