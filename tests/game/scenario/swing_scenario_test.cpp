#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

TEST(SwingScenarioTest, PlayerHangsOnTheRopeAndAutoplayTravels) {
    GameOptions options;
    options.autoplay = true;
    options.traceFile = "/tmp/vs_trace.jsonl";
    testing::GameHarness game(options, {{"/tmp/vs_swing_60.png", 60}, {"/tmp/vs_swing_900.png", 900}});
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->rope);
    ASSERT_TRUE(gm->playerPhysx);
    EXPECT_TRUE(gm->rope->isConnecting) << "hangs in the preparation pose";
    for (int i = 0; i < 12; ++i) {
        game.Step(100);
        std::printf("f%d gaming=%d wait=%d pause=%d dead=%d x=%.2f y=%.2f motion=%d rope=%d/%d dist=%.1f\n", i, gm->isGaming,
                    gm->isWaiting, gm->isPause, gm->isDead, gm->playerPhysx ? gm->playerPhysx->position().x : 0.f,
                    gm->playerPhysx ? gm->playerPhysx->position().y : 0.f,
                    gm->playerPhysx ? (int)gm->playerPhysx->motion : -1, gm->rope->isLaunching, gm->rope->isConnecting,
                    gm->distance());
    }
    EXPECT_GT(gm->distance(), 20.0f);
}

}  // namespace
}  // namespace vs
