// The rope's chain, stepped through a swing as the game plays it (launch, connection, release,
// a second connection, a walking and a flying target), must land on exactly the same floats as
// the values recorded from the reference implementation: any reordering of the relaxation or of
// the integration shows up here as a changed bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "game/swing/rope.h"
#include "tests/game/swing/rope_steps_recorded.h"
#include "tests/support/game_scene.h"
#include "tests/support/swing_rig.h"
#include "tests/support/run_flags_access.h"

namespace vs {
namespace {

class RopeStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Frame();
        testing::RunFlagsAccess::SetGaming(*rig.manager, true);
        rig.body->SetPosition({7, 3});
        rig.body->SetVelocity({0.05f, 0.12f});
        rig.body->DoProjectileMotion();
        game.Frames(5);
    }

    // Shoots the rope at a point `rise` above the body's course 30 steps ahead, and steps until
    // the rope holds.
    void ShootAndConnect(float rise) {
        rig.rope->LaunchToPos(rig.body->position() + rig.body->velocity() * 30 + eng::Vec2{0, rise});
        for (int frame = 0; frame < 300 && !rig.rope->isConnecting; ++frame) game.Frame();
        ASSERT_TRUE(rig.rope->isConnecting);
    }

    // Steps while a marker the rope holds moves by `drift` per frame.
    void FollowMovingTarget(eng::Vec2 drift, int frames) {
        eng::Transform& marker = target.transform();
        rig.rope->linkTargetTrans = &marker;
        rig.rope->linkTargetPrevPos = marker.position().xy();
        for (int frame = 0; frame < frames; ++frame) {
            marker.SetPosition(marker.position() + eng::Vec3{drift.x, drift.y, 0});
            game.Frame();
        }
    }

    std::vector<std::uint32_t> ChainBits() const {
        std::vector<std::uint32_t> bits;
        for (const PhysxPoint* p : rig.rope->currentPoints()) {
            bits.push_back(std::bit_cast<std::uint32_t>(p->position().x));
            bits.push_back(std::bit_cast<std::uint32_t>(p->position().y));
        }
        return bits;
    }

    std::vector<std::uint32_t> BodyBits() const {
        return {std::bit_cast<std::uint32_t>(rig.body->position().x), std::bit_cast<std::uint32_t>(rig.body->position().y)};
    }

    static void ExpectBits(const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& recorded) {
        ASSERT_EQ(actual.size(), recorded.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            ASSERT_EQ(actual[i], recorded[i]) << "point " << i / 2 << (i % 2 ? " y: " : " x: ")
                                              << std::bit_cast<float>(actual[i]) << " recorded "
                                              << std::bit_cast<float>(recorded[i]);
        }
    }

    testing::GameScene game;
    testing::SwingRig rig{game.scene, 40};
    eng::GameObject& target = game.scene.CreateObject("Target");
};

TEST_F(RopeStepsTest, ChainPositionsMatchTheRecordedSwingBitForBit) {
    ShootAndConnect(7);
    game.Frames(90);
    ExpectBits(ChainBits(), recorded::kFirstSwing);

    rig.rope->BreakAndProjectile();
    game.Frames(8);
    ExpectBits(BodyBits(), recorded::kAfterRelease);

    ShootAndConnect(1);
    game.Frames(60);
    ExpectBits(ChainBits(), recorded::kSecondSwing);

    rig.rope->isLinkingLandAnimal = true;
    FollowMovingTarget({0.05f, 0}, 30);
    ExpectBits(ChainBits(), recorded::kWalkingTarget);

    rig.rope->BreakAndProjectile();
    game.Frames(10);
    ShootAndConnect(2);
    rig.rope->ActivateFlyingAnimalMode();
    FollowMovingTarget({0.04f, 0.02f}, 40);
    ExpectBits(ChainBits(), recorded::kFlyingTarget);

    rig.rope->BreakAndProjectile();
    game.Frames(15);
    ExpectBits(BodyBits(), recorded::kFlightAfterFlyingTarget);
}

}  // namespace
}  // namespace vs
