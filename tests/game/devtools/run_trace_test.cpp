/*
 * Runs the trace component in a bare scene, first without a game manager and then with one that is
 * destroyed before it. The trace finds the manager by itself and counts its death events, but must
 * neither create a manager nor depend on its lifetime.
 */
#include "game/devtools/run_trace.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "tests/support/game_manager_object.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

TEST(RunTraceTest, ASceneWithoutAControllerGetsNone) {
    testing::GameScene game;
    game.scene.CreateObject("DevTools").AddComponent<RunTrace>();
    game.Frames(3);
    EXPECT_EQ(game.scene.FindObjectOfType<GameManager>(true), nullptr);
}

TEST(RunTraceTest, CountsDeathsAndOutlivesTheController) {
    testing::GameScene game;
    GameManager& gm = testing::AddGameManager(game.scene);
    RunTrace& trace = game.scene.CreateObject("DevTools").AddComponent<RunTrace>();
    // The trace needs a frame to find the controller and subscribe before the event is raised.
    game.Frame();
    gm.onPlayerDeath.Raise();
    EXPECT_EQ(trace.deaths(), 1);
    // The controller goes first, as at a scene change; the trace's subscriptions must not touch it.
    game.scene.Destroy(&gm.gameObject());
    game.Frames(2);
    game.scene.Destroy(&trace.gameObject());
    game.Frame();
}

}  // namespace
}  // namespace vs
