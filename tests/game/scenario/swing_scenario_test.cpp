/*
 * Lets the bot play for 1200 frames from the hanging start pose, and checks that it covers more
 * than 20 units and that a picture is written on the way.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/flow/game_manager.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_output.h"

namespace vs {
namespace {

TEST(SwingScenarioTest, PlayerHangsOnTheRopeAndAutoplayTravels) {
    GameOptions options;
    options.autoplay = true;
    const auto shot = testing::TestOutputFile("swing_600.png");
    // A picture left by an earlier run would satisfy the last check even if nothing were drawn
    // this time.
    std::filesystem::remove(shot);
    testing::GameHarness game(options, {{shot, 600}});
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(eng::Scene::ActivePart<Rope>());
    ASSERT_TRUE(eng::Scene::ActivePart<PlayerPhysx>());
    EXPECT_TRUE(eng::Scene::ActivePart<Rope>()->isConnecting) << "hangs in the preparation pose";
    game.Step(1200);
    EXPECT_GT(gm->distance(), 20.0f);
    EXPECT_TRUE(std::filesystem::exists(shot)) << "a drawn frame of the game";
}

}  // namespace
}  // namespace vs
