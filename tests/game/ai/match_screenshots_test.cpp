// A match on screen, one picture per moment worth seeing: the search for opponents, the
// countdown, the race with its name tags, an opponent off screen, an opponent's fall, the result
// window with the match's title, and the tip that announces the place. The frames are fixed: the
// seed and the script are.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"
#include "game/ui/end_of_run/revive_ui.h"
#include "game/ui/ui_manager.h"
#include "game/flow/game_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_shots.h"

namespace vs {
namespace {

using testing::Moment;

constexpr const char* kFolder = "match";
constexpr Moment kFinding{"finding", 92};
constexpr Moment kCountdown{"countdown", 572};
constexpr Moment kRace{"race", 610};
constexpr Moment kIndicator{"indicator", 842};
// The script has the pursuer catch the third opponent, high in the air, at this frame.
constexpr long kCatch = 760;
constexpr Moment kFallen{"fallen", 962};  // the camera follows the third opponent from frame 902
constexpr Moment kResult{"result", 1600};
constexpr Moment kPlace{"place", 2230};  // the result tip announces the place some seconds later
constexpr Moment kMoments[] = {kFinding, kCountdown, kRace, kIndicator, kFallen, kResult, kPlace};

std::filesystem::path Shot(const Moment& m) { return testing::MomentShot(kFolder, m); }

TEST(MatchScreenshotsTest, EveryMomentOfAMatchOnScreen) {
    testing::GameHarness game({}, testing::MomentRequests(kFolder, kMoments));
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    gm->SetAIMode(true);
    gm->StartGame();
    testing::FrameCursor cursor(game);
    cursor.StepTo(kCatch);
    ASSERT_EQ(MatchOpponents(*eng::Scene::Active()).size(), 3u);
    AIControl* caught = MatchOpponents(*eng::Scene::Active())[2].get();
    ASSERT_NE(caught, nullptr);
    caught->ContactPursuer();
    cursor.StepTo(902);
    EXPECT_TRUE(caught->isDead) << "the caught opponent fell to the ground";
    for (int i = 0; i < 3; ++i) gm->SwitchCamera();
    // The result window as soon as the revive offer comes.
    while (cursor.frame() < kResult.frame) {
        cursor.StepTo(cursor.frame() + 1);
        UIManager* manager = UIManager::existing();
        eng::GameObject* top = manager ? manager->top() : nullptr;
        if (ReviveUI* offer = top ? top->GetComponent<ReviveUI>() : nullptr) offer->CancelReviveButtonOnClick();
    }
    cursor.StepTo(kPlace.frame);
    EXPECT_TRUE(gm->isDead()) << "the pursuer caught the idle player";
    for (const Moment& m : kMoments) EXPECT_TRUE(std::filesystem::exists(Shot(m))) << Shot(m);
    std::cout << "screenshots: " << Shot(kFinding).parent_path() << "\n";
}

}  // namespace
}  // namespace vs
