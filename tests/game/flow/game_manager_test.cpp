/*
 * Checks the rules the game manager keeps for combo, pause and map theme by calling its setters
 * directly and counting the events they raise. The tests rely on a setter raising its event only
 * when the value really changes.
 */
#include "game/flow/game_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "game/flow/game_parameter.h"
#include "tests/support/game_manager_object.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

class GameManagerTest : public ::testing::Test {
protected:
    testing::GameScene game;
    // Initialized after the scene it lives in, so the order of these two members matters.
    GameManager& gm = testing::AddGameManager(game.scene);
};

TEST_F(GameManagerTest, ASecondControllerLeavesTheFirstInCharge) {
    testing::AddGameManager(game.scene);
    EXPECT_EQ(GameManager::existing(), &gm);
}

// Uses no fixture, since the fixture would already have added a controller.
TEST(GameManagerReading, NeverMakesAController) {
    testing::GameScene game;
    EXPECT_EQ(GameManager::existing(), nullptr);
    EXPECT_EQ(game.scene.objectCount(), 0u);
}

// The buff rises to the combo when the combo is higher, up to 10, and loses one level when a
// running combo drops to 0.
TEST_F(GameManagerTest, ComboBuffClimbsWithTheComboAndLosesALevelPerBreak) {
    struct Case {
        std::vector<int> combos;
        int buff;
    };
    const Case cases[] = {
        {{15, 0}, 9},         // capped at 10, then one break
        {{1, 0}, 0},          // combo 1 from buff 0: buff 1, break: 0
        {{3, 5, 0, 2, 0}, 3}, // 5, break 4, 2 stays under the buff, break 3
        {{0}, 0},             // no combo was running: nothing broken
    };
    for (const Case& c : cases) {
        // Setting the combo to 0 can itself cost a buff level if one was running, so the buff is
        // cleared again afterwards.
        gm.SetComboBuff(0);
        gm.SetCombo(0);
        gm.SetComboBuff(0);
        for (int v : c.combos) gm.SetCombo(v);
        EXPECT_EQ(gm.comboBuff(), c.buff);
    }
}

TEST_F(GameManagerTest, ComboVelocityGrowsWithTheBuff) {
    gm.SetComboBuff(10);
    EXPECT_NEAR(gm.comboVelocity(), 0.2f, 1e-6f);
    // Values above the cap are clamped, not refused: 25 becomes 10.
    gm.SetComboBuff(25);
    EXPECT_EQ(gm.comboBuff(), 10);
}

TEST_F(GameManagerTest, SettingTheSameComboRaisesNoEvent) {
    int raised = 0;
    gm.onComboChanged.Subscribe([&](int) { ++raised; });
    gm.SetCombo(2);
    gm.SetCombo(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(gm.maxCombo(), 2);
}

// Only the last call both changes the value and is allowed, so a single event is raised. The
// physics pause flag follows the manager's.
TEST_F(GameManagerTest, PauseIsIgnoredInMatchModeAndWhenUnchanged) {
    int raised = 0;
    gm.onPause.Subscribe([&](bool) { ++raised; });
    gm.SetPause(false);
    EXPECT_EQ(raised, 0);
    gm.SetAIMode(true);
    gm.SetPause(true);
    EXPECT_FALSE(gm.isPause());
    gm.SetAIMode(false);
    gm.SetPause(true);
    EXPECT_TRUE(gm.isPause());
    EXPECT_TRUE(Physx::Pause);
    EXPECT_EQ(raised, 1);
}

// Outside match mode the position is ignored: 450 gives the chosen Desert, though in a match it
// lies in Cavern. The bounds belong to the theme that begins there, so 400 is already Cavern and
// 500 already Desert.
TEST_F(GameManagerTest, MapTypeByPositionInMatchModeAndTheChosenOneOtherwise) {
    gm.SetMapType(MapType::Desert);
    EXPECT_EQ(gm.GetMapTypeByPos(450), MapType::Desert);
    gm.SetAIMode(true);
    struct Case {
        float x;
        MapType type;
    };
    for (const Case c : {Case{0, MapType::Forest}, Case{399.9f, MapType::Forest}, Case{400, MapType::Cavern},
                         Case{499.9f, MapType::Cavern}, Case{500, MapType::Desert}}) {
        EXPECT_EQ(gm.GetMapTypeByPos(c.x), c.type) << c.x;
    }
}

TEST_F(GameManagerTest, SwitchingToTheCurrentThemeRaisesNothing) {
    int raised = 0;
    gm.onSwitchMap.Subscribe([&](MapType) { ++raised; });
    gm.SetMapType(gm.mapType());
    gm.SetMapType(MapType::Cavern);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace vs
