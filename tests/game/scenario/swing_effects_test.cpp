// The swing's effects at the moments they belong to, in a scripted run: the rope's spark where it
// bites, the burst of an eaten pepper and the poof of a snail, the sprint's wind-up seen through
// the effect camera, and the dust of the fall. Each moment is checked in the scene and saved as a
// picture to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_shots.h"

namespace vs {
namespace {

using testing::Moment;

constexpr Moment kHeadFlying{"head_flying", 52};
constexpr Moment kRopeBites{"rope_bites", 60};
constexpr Moment kPepperEaten{"pepper_eaten", 76};
constexpr Moment kSnailTaken{"snail_taken", 97};
constexpr Moment kSprintWindUp{"sprint_wind_up", 120};
constexpr Moment kSprinting{"sprinting", 160};
constexpr Moment kFall{"fall", 178};
constexpr Moment kMoments[] = {kHeadFlying, kRopeBites, kPepperEaten, kSnailTaken, kSprintWindUp, kSprinting, kFall};
constexpr const char* kFolder = "effects";

class SwingEffectsTest : public ::testing::Test {
protected:
    void StepTo(long frame) { cursor.StepTo(frame); }
    eng::GameObject* SpawnAtPlayer(const char* path) {
        auto source = game.engine().resources().Load<eng::Template>(path);
        EXPECT_NE(source, nullptr) << path;
        return source ? eng::Instantiate(game.scene(), *source, nullptr, {eng::Scene::ActivePart<PlayerPhysx>()->position(), 0}) : nullptr;
    }
    bool Shows(const char* effect) {
        const eng::GameObject* found = game.scene().Find(effect);
        return found && found->activeInHierarchy();
    }
    bool EffectCameraOn() {
        const eng::Camera* camera = eng::Scene::ActivePart<CameraControl>()->effectCamera.get();
        return camera && camera->gameObject().activeInHierarchy();
    }

    testing::GameHarness game{{}, testing::MomentRequests(kFolder, kMoments)};
    testing::FrameCursor cursor{game};
    GameManager* gm = GameManager::existing();
};

TEST_F(SwingEffectsTest, EachEffectShowsAtItsMoment) {
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_NE(gm, nullptr);
    StepTo(10);
    game.TapScreen({960, 540});
    StepTo(40);
    Rope& rope = *eng::Scene::ActivePart<Rope>();
    rope.BreakAndProjectile();
    StepTo(44);
    rope.LaunchToPos(eng::Scene::ActivePart<PlayerPhysx>()->position() + eng::Vec2{3.2f, 3.4f});
    StepTo(kHeadFlying.frame);
    EXPECT_TRUE(rope.isLaunching);
    StepTo(kRopeBites.frame);
    EXPECT_TRUE(rope.isConnecting);
    EXPECT_TRUE(Shows("RopeSpark"));

    SpawnAtPlayer("Pickups/Pepper");
    StepTo(kPepperEaten.frame - 3);
    EXPECT_EQ(gm->specialThing(), 1);
    EXPECT_TRUE(Shows("PepperBurst"));
    StepTo(kPepperEaten.frame);

    // The snail settles on its building's side first; if that took it out of the player's way
    // before the player met it, it is put back.
    const eng::Ref<eng::GameObject> snail = SpawnAtPlayer("Pickups/Snail");
    ASSERT_TRUE(snail);
    StepTo(kPepperEaten.frame + 1);
    if (snail) snail->transform().SetPosition({eng::Scene::ActivePart<PlayerPhysx>()->position() - eng::Vec2{0.25f, 0}, 0});
    StepTo(kSnailTaken.frame - 3);
    EXPECT_EQ(gm->snail(), 1);
    EXPECT_TRUE(Shows("SnailPoof"));
    StepTo(kSnailTaken.frame);

    EXPECT_FALSE(EffectCameraOn());
    StepTo(110);
    gm->PlayerSprint(true);
    StepTo(kSprintWindUp.frame);
    EXPECT_TRUE(EffectCameraOn()) << "the wind-up is seen through the effect camera";
    EXPECT_TRUE(Shows("Sprint Burst"));
    StepTo(kSprinting.frame);
    EXPECT_TRUE(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting());
    EXPECT_FALSE(EffectCameraOn()) << "the burst ends with the wind-up";

    gm->PlayerSprint(false);
    PlayerPhysx& body = *eng::Scene::ActivePart<PlayerPhysx>();
    body.SetPosition({body.position().x, 2.2f});
    body.SetVelocity({0.05f, -0.12f});
    body.DoProjectileMotion();
    StepTo(kFall.frame - 4);
    EXPECT_TRUE(gm->isDead());
    EXPECT_TRUE(Shows("Dust"));
    StepTo(kFall.frame);
    for (const Moment& m : kMoments) EXPECT_TRUE(std::filesystem::exists(testing::MomentShot(kFolder, m))) << m.name;
}

}  // namespace
}  // namespace vs
