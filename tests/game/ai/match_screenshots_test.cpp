// A match on screen, one picture per moment worth seeing: the search for opponents, the
// countdown, the race with its name tags, an opponent off screen, an opponent's fall, the result
// window with the match's title, and the tip that announces the place. The frames are fixed: the seed and the script
// are.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "game/flow/game_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_shots.h"

namespace vs {
namespace {

using testing::Moment;

constexpr const char* kFolder = "match";
constexpr Moment kFinding{"finding", 92};
constexpr Moment kCountdown{"countdown", 572};
constexpr Moment kRace{"race", 722};
constexpr Moment kIndicator{"indicator", 842};
constexpr Moment kFallen{"fallen", 1082};  // the camera follows the third opponent from frame 902
constexpr Moment kResult{"result", 1600};
constexpr Moment kPlace{"place", 2080};  // the result tip announces the place some seconds later
constexpr Moment kMoments[] = {kFinding, kCountdown, kRace, kIndicator, kFallen, kResult, kPlace};

std::filesystem::path Shot(const Moment& m) { return testing::MomentShot(kFolder, m); }

TEST(MatchScreenshotsTest, EveryMomentOfAMatchOnScreen) {
    testing::GameHarness game({}, testing::MomentRequests(kFolder, kMoments));
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    gm->isAIMode = true;
    // The result window at once, not the revive offer.
    gm->reviveTime = 1;
    gm->StartGame();
    game.Step(902 - 2);
    ASSERT_EQ(gm->ai.size(), 3u);
    for (int i = 0; i < 3; ++i) gm->SwitchCamera();
    game.Step(static_cast<int>(kPlace.frame - 902));
    EXPECT_TRUE(gm->isDead) << "the pursuer caught the idle player";
    for (const Moment& m : kMoments) EXPECT_TRUE(std::filesystem::exists(Shot(m))) << Shot(m);
    std::cout << "screenshots: " << Shot(kFinding).parent_path() << "\n";
}

}  // namespace
}  // namespace vs
