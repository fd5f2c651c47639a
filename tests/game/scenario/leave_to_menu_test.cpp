// Leaving a run for the main menu ends the start it was still waiting on: no opponent comes behind
// the menu, and a tap on the menu starts nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "game/ai/ai_match.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"

namespace vs::testing {
namespace {

constexpr int kFramesPerSecond = 60;

struct Leaving {
    const char* name;
    bool match;  // otherwise the quick start's wait for the first tap
};

std::ostream& operator<<(std::ostream& out, const Leaving& leaving) { return out << leaving.name; }

class LeaveToMenuTest : public ::testing::TestWithParam<Leaving> {};

TEST_P(LeaveToMenuTest, NothingStartsBehindTheMenu) {
    GameHarness game;
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    ASSERT_NE(gm, nullptr);
    if (GetParam().match) {
        gm->SetAIMode(true);
        gm->StartGame();
        game.Step(kFramesPerSecond * 3);  // the first opponent has come, the others are on their way
    }
    int starts = 0;
    const eng::Subscription started = gm->onStart.Listen([&starts] { ++starts; });
    gm->ReturnToMainMenu();
    game.Step(kFramesPerSecond);
    game.TapScreen({1700, 1000});  // beside the cards and buttons
    game.Step(kFramesPerSecond * 10);

    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(gm->isGaming());
    EXPECT_EQ(gm->OpponentCount(), 0u);
    EXPECT_TRUE(MatchOpponents(game.scene()).empty());
    const eng::GameObject* top = UIManager::existing()->top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), WindowName::MainMenuUI);
}

INSTANTIATE_TEST_SUITE_P(Starts, LeaveToMenuTest,
                         ::testing::Values(Leaving{"SeekingOpponents", true}, Leaving{"WaitingForTheFirstTap", false}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vs::testing
