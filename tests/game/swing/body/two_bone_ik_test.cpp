#include "game/swing/body/two_bone_ik.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

// A leg hanging from a hip: thigh and shin of 0.5 each, a tip at the sole.
class TwoBoneIKTest : public ::testing::Test {
protected:
    TwoBoneIKTest() {
        eng::GameObject& hip = game.scene.CreateObject("hip");
        hip.transform().SetRotation(15);  // the figure's own lean does not matter
        thigh = &game.scene.CreateObject("thigh", &hip.transform()).transform();
        shin = &game.scene.CreateObject("shin", thigh).transform();
        shin->SetLocalPosition({0, -0.5f, 0});
        sole = &game.scene.CreateObject("sole", shin).transform();
        sole->SetLocalPosition({0, -0.5f, 0});
        goal = &game.scene.CreateObject("goal").transform();
        ik = &hip.AddComponent<TwoBoneIK>();
        ik->upper = thigh;
        ik->lower = shin;
        ik->tip = sole;
        ik->target = goal;
    }

    testing::GameScene game;
    eng::Transform *thigh = nullptr, *shin = nullptr, *sole = nullptr, *goal = nullptr;
    TwoBoneIK* ik = nullptr;
};

TEST_F(TwoBoneIKTest, TheTipReachesAGoalInReachWithTheKneeInFront) {
    for (eng::Vec2 at : {eng::Vec2{0.2f, -0.7f}, eng::Vec2{-0.3f, -0.5f}, eng::Vec2{0.1f, -0.95f}}) {
        SCOPED_TRACE(at.x);
        goal->SetPosition({at, 0});
        game.Frame();
        EXPECT_NEAR(sole->position().x, at.x, 1e-3f);
        EXPECT_NEAR(sole->position().y, at.y, 1e-3f);
        const eng::Vec2 knee = shin->position().xy();
        // The knee lies on the +x side of the line from the hip down to the goal: in front.
        const float side = at.x * knee.y - at.y * knee.x;
        EXPECT_GT(side, 0);
    }
}

TEST_F(TwoBoneIKTest, AGoalOutOfReachStretchesTheLegTowardsIt) {
    goal->SetPosition({3, -4, 0});
    game.Frame();
    const eng::Vec2 tip = sole->position().xy();
    EXPECT_NEAR(tip.Length(), 1, 1e-3f);
    EXPECT_NEAR(tip.x / tip.Length(), 0.6f, 1e-2f);
}

}  // namespace
}  // namespace vs
