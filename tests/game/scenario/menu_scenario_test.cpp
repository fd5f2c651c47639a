// The main menu and the guided first run in the real game, from a new player's save: the first
// visit's pointer, the map cards' locks and purchase, the tutorial's four frozen steps, and the
// bot playing the whole loop through the windows.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/devtools/session_tally.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/hud/guide/guide_ui.h"
#include "game/progress/game_save.h"
#include "game/swing/rope.h"
#include "game/ui/menu/guide_display_ui.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/screen_rects.h"
#include "game/ui/menu/select_scene_button.h"
#include "game/ui/ui_manager.h"
#include "game/world/collision/coin.h"
#include "tests/support/game_harness.h"
#include "tests/support/key_press.h"

namespace vs::testing {
namespace {

// Half a second at 60 frames a second.
constexpr int kSettle = 30;  // a window's pop-in is over

// Without this the harness starts in the quick start, where the first tap begins a run; the window
// key and snail tests below use it that way.
HarnessDisplay MainMenu() {
    HarnessDisplay display;
    display.mainMenu = true;
    return display;
}

// Gives each test its own game, already settled on the main menu. The usual course is to write the
// save, call ReopenMenu, and only then take the window and its buttons.
class MenuScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        game.Step(kSettle);
        gm = GameManager::existing();
        save = GameSave::existing();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(save, nullptr);
    }
    eng::GameObject* Top() const { return UIManager::existing() ? UIManager::existing()->top() : nullptr; }
    // Null both when no window is open and when the top one lacks the component, so a null result
    // reads as "not on top". Children are not searched.
    template <class T>
    T* TopAs() const {
        eng::GameObject* top = Top();
        return top ? top->GetComponent<T>() : nullptr;
    }
    // Taps the middle of the button on the screen instead of calling the button, so whatever lies
    // over it can take the tap. It does not ask whether the button is enabled: tests press shut
    // cards on purpose.
    void Press(const eng::Selectable* button) {
        ASSERT_NE(button, nullptr);
        game.TapScreen(Centre(button->rectTransform().ScreenBounds()));
        game.Step(2);
    }
    // Steps until the condition holds; false after the frame limit.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        // The condition is tested before each step and once more after the last. One that already
        // holds costs no frame, and a limit of 10 allows ten steps and eleven tests.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            game.Step();
        }
        return done();
    }
    // Shows the menu anew after a test has changed the coins or the locks behind it.
    void ReopenMenu() {
        UIManager::existing()->CloseAllAndShow(WindowName::MainMenuUI);
        game.Step(kSettle);
    }

    GameHarness game{{}, {}, MainMenu()};
    GameManager* gm = nullptr;
    GameSave* save = nullptr;
};

TEST_F(MenuScenarioTest, TheFirstVisitPointsAtTheFirstMapWhoseCardStartsTheTutorial) {
    MainMenuUI* menu = TopAs<MainMenuUI>();
    ASSERT_NE(menu, nullptr) << "the game scene opens on the main menu";
    // The flag is down before anything has been tapped: showing the menu uses it up, not following
    // the pointer.
    EXPECT_FALSE(save->firstEnter()) << "the pointer is shown once";
    ASSERT_NE(menu->gameObject().GetComponentInChildren<GuideDisplayUI>(), nullptr);
    ASSERT_TRUE(menu->forestButton->isUnlock());
    EXPECT_FALSE(menu->desertButton->isUnlock());
    EXPECT_FALSE(menu->cavernButton->isUnlock());
    EXPECT_FALSE(menu->aiModeButton->IsInteractable()) << "the match needs every map open";
    EXPECT_TRUE(menu->lockIcon->activeSelf());

    Press(menu->desertButton->button.get());
    EXPECT_EQ(TopAs<MainMenuUI>(), menu) << "the dimming takes taps away from the other cards";

    Press(menu->forestButton->button.get());
    EXPECT_NE(TopAs<GuideUI>(), nullptr) << "a new player's first run is the tutorial";
    EXPECT_EQ(gm->mapType(), MapType::Forest);
    game.Step(kSettle);
    ReopenMenu();
    EXPECT_EQ(TopAs<MainMenuUI>()->gameObject().GetComponentInChildren<GuideDisplayUI>(), nullptr) << "only once";
}

TEST_F(MenuScenarioTest, TheTutorialFreezesAtEachStepAndIsSavedAsDoneAtTheEnd) {
    Press(TopAs<MainMenuUI>()->forestButton->button.get());
    GuideUI* guide = TopAs<GuideUI>();
    ASSERT_NE(guide, nullptr);
    // True while a panel waits for its button. Each step below presses one button and then runs
    // until this holds again. The lambda keeps the plain pointer, so it is not called once the
    // last button has closed the window.
    const auto panelUp = [guide] { return guide->waitingForTap(); };
    ASSERT_TRUE(StepUntil(panelUp, 10));
    EXPECT_EQ(guide->DefaultButton(), guide->stepOneButton.get());
    EXPECT_TRUE(gm->isPause()) << "frozen on the first panel";

    // In a run a tap here could launch the rope, so both the pause and the rope are checked.
    game.TapScreen({1700, 300});  // the game area, away from the panel
    game.Step(3);
    EXPECT_TRUE(gm->isPause()) << "only the panel's button goes on";
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isLaunching);

    Press(guide->stepOneButton.get());
    EXPECT_FALSE(gm->isPause()) << "swinging";
    // 600 frames are a limit of ten seconds, not the expected time.
    ASSERT_TRUE(StepUntil(panelUp, 600)) << "the swing reaches the moment to let go";
    EXPECT_EQ(guide->DefaultButton(), guide->stepTwoButton.get());
    EXPECT_TRUE(gm->isPause());
    EXPECT_TRUE(eng::Scene::ActivePart<Rope>()->isConnecting);

    Press(guide->stepTwoButton.get());
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isConnecting) << "let go into the flight";
    ASSERT_TRUE(StepUntil(panelUp, 600)) << "a tree comes within reach";
    EXPECT_EQ(guide->DefaultButton(), guide->stepThreeButton.get());
    EXPECT_TRUE(gm->isPause());
    // StepUntil returns at the frame the panel comes up, before another step can shrink the
    // spotlight.
    EXPECT_FLOAT_EQ(guide->maskRadius(), GuideUI::kMaskStartRadius);
    // The spotlight closes in 0.2 seconds and stays closed.
    game.Step(12);
    // Twelve frames are 0.2 seconds. The last shrinking step may carry the radius past the end
    // value, but by less than one frame's worth, which is the speed divided by 60.
    EXPECT_LE(guide->maskRadius(), GuideUI::kMaskEndRadius);
    EXPECT_GT(guide->maskRadius(), GuideUI::kMaskEndRadius - GuideUI::kMaskClosingSpeed / 60);
    const float closed = guide->maskRadius();
    game.Step(30);
    // Exact equality is meant: once closed, the radius is no longer written with a new value.
    EXPECT_EQ(guide->maskRadius(), closed);
    // The bot taps the spotlight's centre: the step's button sits there.
    const eng::Vec4 centre = guide->maskMaterial->GetVector("_Center");
    // The material's centre counts from the middle of the 1920 by 1080 screen, which is (960,
    // 540). A centre of (200, -100) would put the tap at (1160, 440).
    EXPECT_NEAR(guide->tapPoint().x, 960 + centre.x, 1);
    EXPECT_NEAR(guide->tapPoint().y, 540 + centre.y, 1);

    Press(guide->stepThreeButton.get());
    EXPECT_FALSE(gm->isPause());
    // Press has already stepped two frames, in which the rope may have reached the tree, so either
    // state will do.
    EXPECT_TRUE(eng::Scene::ActivePart<Rope>()->isLaunching || eng::Scene::ActivePart<Rope>()->isConnecting) << "the rope flies at the tree";
    int frames = 0;
    // The increment sits in the condition and so counts its tests; it is never zero, so panelUp is
    // asked each time. 1.5 seconds are 90 frames, and Press has used two of them, which leaves the
    // 88 below.
    ASSERT_TRUE(StepUntil([&] { return ++frames && panelUp(); }, 200));
    EXPECT_GE(frames, 88) << "the last panel comes 1.5 seconds after the shot";
    EXPECT_EQ(guide->DefaultButton(), guide->stepFourButton.get());
    EXPECT_TRUE(gm->isPause());
    EXPECT_FALSE(save->finishGuide());

    Press(guide->stepFourButton.get());
    EXPECT_TRUE(save->finishGuide());
    // The window is looked up afresh, because the guide pointer may no longer be valid after the
    // closing.
    EXPECT_EQ(TopAs<GuideUI>(), nullptr) << "the tutorial window closed";
    EXPECT_FALSE(gm->isPause()) << "the run goes on";
}

// The character hangs and swings by the menu among the first coins of the map: until a run
// starts, none of them is collected.
TEST_F(MenuScenarioTest, TheSceneBehindTheMenuCollectsNothing) {
    const auto liveCoins = [this] {
        int live = 0;
        // Adds one for each object that has a Coin and is not on its way out; a collected coin may
        // stay in the list until its destruction is carried out.
        for (const auto& object : game.scene().objects()) live += object->GetComponent<Coin>() && !object->isDestroying();
        return live;
    };
    const int coins = liveCoins();
    // With no coin in the scene the checks below would pass without showing anything.
    ASSERT_GT(coins, 0);
    // Twenty seconds of swinging behind the menu.
    game.Step(20 * 60);
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(liveCoins(), coins);
    EXPECT_FALSE(gm->isGaming());
}

TEST_F(MenuScenarioTest, BuyingAMapWithExactlyItsPriceAsksOnceThenOpensItWithoutARun) {
    save->SetCoin(1500);
    ReopenMenu();
    MainMenuUI* menu = TopAs<MainMenuUI>();
    ASSERT_NE(menu, nullptr);
    SelectSceneButton* cavern = menu->cavernButton.get();
    ASSERT_TRUE(cavern->data);
    // Pins the price to the coins set above, so the purchase runs at the exact limit: a card that
    // asked for more coins than its price would refuse it.
    ASSERT_EQ(cavern->data->unlockCoin, 1500);

    Press(cavern->unlockButton.get());
    EXPECT_TRUE(cavern->isConfirming());
    EXPECT_EQ(save->coin(), 1500) << "the first tap only asks";
    Press(cavern->button.get());
    EXPECT_FALSE(cavern->isConfirming()) << "a tap beside the price takes the question back";
    EXPECT_FALSE(cavern->isUnlock());

    // The question was taken back, so the first tap asks again and the second pays: 1500 - 1500
    // leaves 0.
    Press(cavern->unlockButton.get());
    Press(cavern->unlockButton.get());
    EXPECT_EQ(save->coin(), 0);
    EXPECT_TRUE(cavern->isUnlock());
    EXPECT_TRUE(save->GetMapCoinUnlock(static_cast<int>(MapType::Cavern)));
    EXPECT_FALSE(gm->isGaming()) << "buying starts nothing";
    EXPECT_EQ(TopAs<MainMenuUI>(), menu);
    EXPECT_FALSE(menu->aiModeButton->IsInteractable()) << "the desert is still shut";
}

// The card has to keep its own copy of the map's entry, because the catalogue can be replaced
// while the menu is open.
TEST_F(MenuScenarioTest, ACardSellsItsMapAtThePriceItShowsThoughTheCatalogueIsReloadedBehindIt) {
    save->SetCoin(1500);
    ReopenMenu();
    SelectSceneButton* cavern = TopAs<MainMenuUI>()->cavernButton.get();
    ASSERT_EQ(cavern->coinText->text(), "1500");
    MapConfig reloaded = gm->mapConfig;
    // If the card looked the price up again it would find 99999, more than the 1500 coins, and
    // stay shut.
    for (MapItem& map : reloaded.data) map.unlockCoin = 99999;
    gm->mapConfig = std::move(reloaded);  // the entries the card was built from are gone

    Press(cavern->unlockButton.get());
    Press(cavern->unlockButton.get());
    EXPECT_TRUE(cavern->isUnlock());
    EXPECT_EQ(save->coin(), 0);
}

TEST_F(MenuScenarioTest, ShortOfCoinsALockedCardDoesNothing) {
    save->SetCoin(100);
    ReopenMenu();
    SelectSceneButton* desert = TopAs<MainMenuUI>()->desertButton.get();
    // Both parts of the card are tapped, the price and the card itself: neither may spend coins,
    // open the map or start a run.
    Press(desert->unlockButton.get());
    Press(desert->button.get());
    EXPECT_FALSE(desert->isUnlock());
    EXPECT_EQ(save->coin(), 100);
    EXPECT_FALSE(gm->isGaming());
}

TEST_F(MenuScenarioTest, WithEveryMapOpenTheMatchButtonStartsAMatch) {
    // The forest is open from the start, so these two complete the set.
    save->SetMapCoinUnlock(static_cast<int>(MapType::Desert), true);
    save->SetMapCoinUnlock(static_cast<int>(MapType::Cavern), true);
    ReopenMenu();
    MainMenuUI* menu = TopAs<MainMenuUI>();
    EXPECT_TRUE(menu->aiModeButton->IsInteractable());
    EXPECT_FALSE(menu->lockIcon->activeSelf());
    Press(menu->aiModeButton.get());
    EXPECT_TRUE(gm->isAIMode());
    // The save is still a new player's, with the tutorial not done, and the match goes straight to
    // the game window all the same.
    EXPECT_EQ(Top()->name(), WindowName::GameUI) << "no tutorial in a match";
}

TEST_F(MenuScenarioTest, BuyingTheLastShutMapOpensTheMatchAtOnce) {
    save->SetMapCoinUnlock(static_cast<int>(MapType::Desert), true);
    save->SetCoin(1500);
    ReopenMenu();
    MainMenuUI* menu = TopAs<MainMenuUI>();
    ASSERT_NE(menu, nullptr);
    // The face and the menu are taken before the purchase and looked at again after it, which
    // shows that the open window is brought up to date in place.
    const eng::Image* face = menu->aiModeButton->gameObject().GetComponent<eng::Image>();
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->sprite, menu->graySprite) << "shut while the cavern is";
    SelectSceneButton* cavern = menu->cavernButton.get();
    Press(cavern->unlockButton.get());
    Press(cavern->unlockButton.get());
    ASSERT_TRUE(cavern->isUnlock());

    EXPECT_EQ(TopAs<MainMenuUI>(), menu) << "the same menu, not opened again";
    EXPECT_TRUE(menu->aiModeButton->IsInteractable());
    EXPECT_FALSE(menu->lockIcon->activeSelf());
    EXPECT_NE(face->sprite, menu->graySprite);
    // A lost sprite would differ from the gray one too, so the check above is not enough alone.
    EXPECT_NE(face->sprite, nullptr);
    Press(menu->aiModeButton.get());
    EXPECT_TRUE(gm->isAIMode());
    EXPECT_EQ(Top()->name(), WindowName::GameUI);
}

TEST(WindowKeysScenarioTest, EscAndALostFocusPauseARunAndEscGoesOnFromThePause) {
    GameHarness game;
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    game.TapScreen({960, 540});  // the quick start's first tap
    game.Step(kSettle);
    ASSERT_TRUE(gm->isGaming());
    ASSERT_TRUE(UIManager::existing()->HasWindow(WindowName::PauseUI));
    // Stands in for the keyboard: the test sets the key on it and steps the game for each press.
    KeyPress& keys = game.scene().CreateObject("Keys").AddComponent<KeyPress>();

    keys.key = SDLK_ESCAPE;
    game.Step(2);
    EXPECT_TRUE(gm->isPause());
    EXPECT_EQ(UIManager::existing()->top()->name(), WindowName::PauseUI);
    // Lets the pause window finish its pop-in before the second Esc.
    game.Step(kSettle);
    keys.key = SDLK_ESCAPE;
    game.Step(2);
    EXPECT_FALSE(gm->isPause()) << "Esc on the pause window goes on";
    EXPECT_EQ(UIManager::existing()->top()->name(), WindowName::GameUI);

    // Reports the loss of focus through the platform layer, so no real window has to lose it.
    game.engine().platform().SetFocus(false);
    game.Step(2);
    EXPECT_TRUE(gm->isPause()) << "sent to the background";
    EXPECT_EQ(UIManager::existing()->top()->name(), WindowName::PauseUI);
}

TEST(SnailGuideScenarioTest, TheFirstSnailPointsAtTheSlowButtonUntilTheNextTap) {
    GameHarness game;
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    GameSave* save = GameSave::existing();
    game.TapScreen({960, 540});  // the quick start's first tap
    game.Step(kSettle);
    // Cleared only once the run is going, right before the first catch.
    save->SetSnailGuide(false);  // a player who has never caught a snail
    gm->SetSnail(1);
    // The overlay hangs below the game window and is no window of its own, so the top one is still
    // GameUI.
    eng::GameObject* hud = UIManager::existing()->top();
    ASSERT_EQ(hud->name(), WindowName::GameUI);
    const GuideDisplayUI* overlay = hud->GetComponentInChildren<GuideDisplayUI>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(save->snailGuide()) << "shown once";
    EXPECT_TRUE(gm->isPause()) << "the game waits for the lesson";
    const eng::RectTransform* slowButton = overlay->target.get();
    ASSERT_NE(slowButton, nullptr);
    game.TapScreen(Centre(slowButton->ScreenBounds()));
    game.Step(3);
    // The overlay is searched for again, not read through the old pointer, since the tap has
    // removed it.
    EXPECT_EQ(hud->GetComponentInChildren<GuideDisplayUI>(), nullptr);
    EXPECT_FALSE(gm->isPause());
    gm->SetSnail(2);
    EXPECT_EQ(hud->GetComponentInChildren<GuideDisplayUI>(), nullptr) << "never again";
}

TEST(AutoplayScenarioTest, TheBotFinishesTheTutorialThenPlaysRunsFromTheMenu) {
    GameOptions options;
    options.autoplay = true;
    GameHarness game(options, {}, MainMenu());
    ASSERT_TRUE(game.ok()) << game.error();
    const SessionTally* tally = game.scene().FindObjectOfType<SessionTally>();
    ASSERT_NE(tally, nullptr);
    // Ends at the fourth visit to the menu. The limit of 30000 frames is 500 seconds of play, so a
    // bot that gets stuck fails the checks below instead of hanging the test.
    for (int i = 0; i < 30000 && tally->menuVisits() < 4; ++i) game.Step();
    const GameSave* save = GameSave::existing();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->finishGuide());
    EXPECT_GE(tally->menuVisits(), 4) << "runs started from the menu, and returns to it";
    // Four visits have three gaps between them, and each is expected to hold a run that reached
    // its result.
    EXPECT_GE(tally->results(), 3);
    // The saved totals may be ahead of the results but not behind them.
    EXPECT_GE(save->stat(Period::Total, Stat::PlayNumber), tally->results());
    EXPECT_GE(save->stat(Period::Total, Stat::Death), tally->results());
}

}  // namespace
}  // namespace vs::testing
