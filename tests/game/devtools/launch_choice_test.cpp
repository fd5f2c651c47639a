/*
 * Starts the whole game through the harness, with and without a role and rope in its options, and
 * checks what is played after a few frames. A choice has to reach the game manager's items, the
 * rope in the scene and the player's figure, while the save still names its own role and rope.
 */
#include "game/devtools/launch_choice.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "game/swing/rope.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

GameOptions Chosen(int role, int rope) {
    GameOptions options;
    options.role = role;
    options.rope = rope;
    return options;
}

TEST(LaunchChoiceTest, TheChosenRoleAndRopeArePlayedAndTheSaveKeepsItsOwn) {
    testing::GameHarness game(Chosen(3, 4));
    ASSERT_TRUE(game.ok()) << game.error();
    game.Step(3);
    GameManager* gm = GameManager::existing();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->roleItem());
    EXPECT_EQ(gm->roleItem()->id, 3);
    EXPECT_EQ(gm->roleItem()->templateName, "Robot");
    ASSERT_TRUE(gm->ropeItem());
    EXPECT_EQ(gm->ropeItem()->id, 4);
    EXPECT_EQ(eng::Scene::ActivePart<Rope>()->ropeItem.id, 4) << "the rope wears the chosen look";
    ASSERT_TRUE(gm->player());
    EXPECT_NE(gm->player()->name().find("Robot"), std::string::npos) << gm->player()->name();
    EXPECT_TRUE(eng::Scene::ActivePart<Rope>()->isConnecting) << "the new figure hangs in the preparation pose";
    // The choice holds for this launch only; writing it to the save would change these from 0.
    EXPECT_EQ(GameManager::save()->currentRole(), 0);
    EXPECT_EQ(GameManager::save()->currentRope(), 0);
}

TEST(LaunchChoiceTest, WithoutAChoiceTheSavesRoleAndRopeArePlayed) {
    testing::GameHarness game;
    ASSERT_TRUE(game.ok()) << game.error();
    game.Step(3);
    const GameManager* gm = GameManager::existing();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->roleItem());
    EXPECT_EQ(gm->roleItem()->id, 0);
    // With no options given, the component that applies a choice isn't in the scene at all.
    EXPECT_EQ(gm->scene().FindObjectOfType<LaunchChoice>(true), nullptr);
}

}  // namespace
}  // namespace vs
