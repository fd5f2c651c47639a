#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "game/flow/game_manager.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_shots.h"

namespace vs {
namespace {

// Every role through the moments its body has to look right in, one picture each: hanging ready,
// swinging with the arms up the rope, flying with trailing limbs and then an afterimage, slowed
// with the shell on, sprinting, and lying in pieces. The frames are fixed: the run is scripted.
using testing::Moment;

constexpr Moment kHanging{"hanging", 10};
constexpr Moment kSwinging{"swinging", 60};
constexpr Moment kFlying{"flying", 74};
constexpr Moment kAfterimage{"afterimage", 84};
constexpr Moment kShell{"shell", 100};
constexpr Moment kSprinting{"sprinting", 170};
constexpr Moment kPieces{"pieces", 245};  // before the revive window covers them
constexpr Moment kMoments[] = {kHanging, kSwinging, kFlying, kAfterimage, kShell, kSprinting, kPieces};

class BodyScreenshotsTest : public ::testing::TestWithParam<int> {
protected:
    // One folder per role.
    static std::string Folder() { return "body/" + std::to_string(GetParam()); }
    static std::filesystem::path Shot(const Moment& m) { return testing::MomentShot(Folder(), m); }
    void StepTo(long frame) { cursor.StepTo(frame); }

    testing::GameHarness game{{}, testing::MomentRequests(Folder(), kMoments)};
    testing::FrameCursor cursor{game};
};

TEST_P(BodyScreenshotsTest, EveryMomentOfTheBodyOnScreen) {
    ASSERT_TRUE(game.ok()) << game.error();
    GameManager* gm = GameManager::existing();
    gm->SetRole(GetParam());
    StepTo(kHanging.frame);
    game.TapScreen({960, 540});
    StepTo(kSwinging.frame);
    eng::Scene::ActivePart<Rope>()->BreakAndProjectile();
    StepTo(kFlying.frame);
    gm->SetCombo(gm->combo() + 1);
    StepTo(kAfterimage.frame);
    gm->PlayerSlow(true);
    StepTo(kShell.frame);
    gm->PlayerSprint(true);
    StepTo(kSprinting.frame);
    EXPECT_TRUE(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting());
    gm->PlayerSprint(false);
    PlayerPhysx& body = *eng::Scene::ActivePart<PlayerPhysx>();
    body.SetPosition({body.position().x, 3});  // a flight that ends on the ground at speed
    body.SetVelocity({0.16f, -0.08f});
    body.DoProjectileMotion();
    StepTo(kPieces.frame);
    EXPECT_TRUE(gm->isDead());
    for (const Moment& m : kMoments) EXPECT_TRUE(std::filesystem::exists(Shot(m))) << Shot(m);
    std::cout << "screenshots: " << Shot(kHanging).parent_path() << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRole, BodyScreenshotsTest, ::testing::Range(0, 6));

}  // namespace
}  // namespace vs
