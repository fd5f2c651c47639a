// The pursuer's pace comes from the run's distance, whichever parts the scene has.
#include "game/world/collision/pursuer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"
#include "tests/support/game_manager_object.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

TEST(PursuerTest, ASceneWithoutAHudSpeedsItsPursuerUpSegmentBySegment) {
    testing::GameScene game;
    GameManager& gm = testing::AddGameManager(game.scene);
    eng::GameObject& player = game.scene.CreateObject("Player");
    gm.AdoptPlayer(player);
    gm.StartGame();
    game.Frame();
    ASSERT_TRUE(gm.isGaming());
    const eng::Transform& pursuer = game.scene.CreateObject("Pursuer").AddComponent<Pursuer>().transform();
    game.Frame();
    struct Case {
        float distance;
        int segment;
        float multiplier;
    };
    // The first segment runs at the second one's pace; each further one at the table's entry before it.
    const Case cases[] = {{0, 1, 1}, {150, 2, 1}, {260, 3, 1.2f}, {700, 5, 1.6f}, {1100, 7, 2}, {9000, 15, 2}};
    for (const Case& c : cases) {
        gm.SetDistance(c.distance);
        const float before = pursuer.position().x;
        game.Frame();
        EXPECT_EQ(gm.distanceSegment(), c.segment) << c.distance << " m";
        EXPECT_NEAR(pursuer.position().x - before, c.multiplier * GameParameter::pursuerSpeed * Physx::Time * 2, 1e-5f)
            << c.distance << " m";
    }
}

}  // namespace
}  // namespace vs
