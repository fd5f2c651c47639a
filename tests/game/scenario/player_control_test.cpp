/*
 * Drives the real game through the harness to check what a tap does to the rope and where a sprint
 * ends, beside a plain check of camera sizes. The fixture starts a run, drops the start rope and
 * pins the body in the air, so a later tap aims instead of letting go. Tests find a trunk ahead,
 * tap in screen or world coordinates, step the game and read the rope's flags. The test that taps
 * during a flight and the sprint test unpin the body before they act.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/world/flying_animal_linkable.h"
#include "game/world/map/map_creater.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

TEST(CameraSizeTest, FromTheScreenWidth) {
    EXPECT_NEAR(CameraControl::SizeForScreenWidth(1920), 2.85f, 1e-5f);
    // The three widths do not share one formula. This expression comes to about 2.667 at 1080, but
    // it would give 1.5 at 1920 and 4.0 at 720, where 2.85 and 2.8 are expected.
    EXPECT_NEAR(CameraControl::SizeForScreenWidth(1080), 1920.0f / 1080 * 10 * 0.15f, 1e-5f);
    EXPECT_NEAR(CameraControl::SizeForScreenWidth(720), 2.8f, 1e-5f);
}

class PlayerControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        game.TapScreen({960, 540});
        game.Step(3);
        // Let go of the start rope and hang in the air so taps aim.
        eng::Scene::ActivePart<Rope>()->BreakAndProjectile();
        // While pinned the body does not fall, so tap heights worked out from the player's
        // position still hold when the next frame handles the tap.
        eng::Scene::ActivePart<PlayerPhysx>()->isKinematic = true;
        game.Step();
    }
    // The nearest hookable trunk ahead of the player that the camera shows.
    const eng::Collider2D* TrunkAhead() {
        const eng::Camera* camera = eng::Scene::ActivePart<CameraControl>()->mainCamera();
        const float px = gm->playerTrans()->position().x;
        const eng::Collider2D* best = nullptr;
        for (const eng::Collider2D* c : game.scene().Tracked<eng::Collider2D>()) {
            const eng::Bounds2D b = c->bounds();
            // Only narrow colliders on the Linkable layer count as trunks; bounds wider than 1.5
            // are passed over.
            if (c->gameObject().layer() != eng::Layers::NameToLayer("Linkable") || b.width > 1.5f) continue;
            // With the player at x 10 and the view ending at 20, centers at 10.5, 14 and 19 leave
            // 14: the first is not more than 1 ahead, and 14 is nearer than 19. The result is null
            // when nothing fits, so callers assert it before use.
            if (b.center().x > px + 1 && b.center().x < camera->WorldRect().xMax() &&
                (!best || b.center().x < best->bounds().center().x)) {
                best = c;
            }
        }
        return best;
    }
    int LiveTrackPoints() {
        int n = 0;
        // Objects already marked for destruction can still be in the scene's list, so they are
        // left out of the count.
        for (const auto& object : game.scene().objects()) n += object->name() == "TrackPoint" && !object->isDestroying();
        return n;
    }
    testing::GameHarness game;
    GameManager* gm = nullptr;
};

TEST_F(PlayerControlTest, ATapAtABirdAlreadyFlownLeavesNoTrackPoint) {
    eng::GameObject& bird = game.scene().CreateObject("Bird");
    bird.transform().SetPosition({gm->playerTrans()->position().x + 3, 6, 0});
    // Linking once by hand puts the bird in its flown state before the tap under test.
    bird.AddComponent<FlyingAnimalLinkable>().OnLink(bird.transform().position(), *eng::Scene::ActivePart<Rope>());
    eng::Scene::ActivePart<Rope>()->Break();
    // Counted after the first link and the break, so whatever those two leave behind is part of
    // the baseline.
    const int before = LiveTrackPoints();
    eng::Scene::ActivePart<PlayerControl>()->Launch(bird.transform().position().xy(), &bird.transform());
    game.Step();
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isLaunching) << "the tap is discarded";
    EXPECT_EQ(LiveTrackPoints(), before);
}

TEST_F(PlayerControlTest, ATapAtATrunkAfterTheCameraIsGoneAimsAtNothing) {
    const eng::Collider2D* trunk = TrunkAhead();
    ASSERT_NE(trunk, nullptr);
    eng::Camera* camera = eng::Scene::ActivePart<CameraControl>()->mainCamera();
    // The screen point has to be worked out while the camera still exists. It lies on a real
    // trunk, so a missing launch later comes from the missing camera and not from a bad aim.
    const eng::Vec2 screen = camera->WorldToScreenPoint({trunk->bounds().center(), 0}).xy();
    game.scene().Destroy(camera);
    game.Step();
    EXPECT_EQ(eng::Scene::ActivePart<CameraControl>()->mainCamera(), nullptr);
    game.TapScreen(screen);
    game.Step();
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isLaunching);
}

TEST_F(PlayerControlTest, TapNearATrunkWithinToleranceLaunchesTheRope) {
    const eng::Collider2D* trunk = TrunkAhead();
    ASSERT_NE(trunk, nullptr);
    const eng::Camera* camera = eng::Scene::ActivePart<CameraControl>()->mainCamera();
    const eng::Bounds2D b = trunk->bounds();
    const float y = gm->playerTrans()->position().y + 1;
    // 20 pixels right of the trunk's edge: within the 5 % tolerance (96 pixels on 1920).
    eng::Vec2 screen = camera->WorldToScreenPoint({b.xMax(), y, 0}).xy();
    game.TapScreen({screen.x + 20, screen.y});
    game.Step();
    EXPECT_TRUE(eng::Scene::ActivePart<Rope>()->isLaunching);
}

TEST_F(PlayerControlTest, TapFarFromAnythingDoesNothing) {
    const eng::Collider2D* trunk = TrunkAhead();
    ASSERT_NE(trunk, nullptr);
    // At least 2.5 from either trunk (they stand 5 or more apart), below the crowns: nothing within reach.
    const float x = trunk->bounds().center().x - 2.5f;
    game.TapWorld({x, 5});
    game.Step();
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isLaunching);
    // Both flags are checked because a very short flight could already have ended in a connection,
    // which the launching flag alone would miss.
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isConnecting);
}

TEST_F(PlayerControlTest, TapWhileTheHeadFliesIsIgnoredAndTheNextLetsGo) {
    const eng::Collider2D* trunk = TrunkAhead();
    ASSERT_NE(trunk, nullptr);
    eng::Scene::ActivePart<PlayerPhysx>()->isKinematic = false;
    game.TapWorld({trunk->bounds().center().x, gm->playerTrans()->position().y + 1});
    game.Step();
    ASSERT_TRUE(eng::Scene::ActivePart<Rope>()->isLaunching);
    // Kept before the second tap, so the later comparison can show that the target did not move.
    const eng::Vec2 aimed = eng::Scene::ActivePart<Rope>()->launchTargetPoint;
    eng::Scene::ActivePart<PlayerPhysx>()->isKinematic = true;
    // Were it taken, this tap would hook lower on the same trunk.
    game.TapWorld({trunk->bounds().center().x, gm->playerTrans()->position().y - 1});
    game.Step();
    // The head may reach the trunk during this frame, so a finished connection is accepted as well
    // as a flight.
    EXPECT_TRUE(eng::Scene::ActivePart<Rope>()->isLaunching || eng::Scene::ActivePart<Rope>()->isConnecting);
    EXPECT_EQ(eng::Scene::ActivePart<Rope>()->launchTargetPoint, aimed) << "the flight under way keeps its target";
    // The limit of 200 frames turns a head that never arrives into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 200 && eng::Scene::ActivePart<Rope>()->isLaunching; ++i) game.Step();
    ASSERT_TRUE(eng::Scene::ActivePart<Rope>()->isConnecting);
    // The tap goes to a corner of the screen, away from the trunk: once the rope is connected, a
    // tap lets go rather than aims.
    game.TapScreen({10, 10});
    game.Step();
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isConnecting);
}

TEST_F(PlayerControlTest, SprintRunsAtLeastItsDistanceAndStopsBeforeTheNextPiece) {
    eng::Scene::ActivePart<PlayerPhysx>()->isKinematic = false;
    eng::Scene::ActivePart<PlayerPhysx>()->SetPosition({gm->playerTrans()->position().x, 6});
    const float start = gm->playerTrans()->position().x;
    gm->PlayerSprint(true);
    ASSERT_TRUE(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting());
    // The sprint ends by itself; the cap of 2000 frames only keeps a sprint that never ends from
    // hanging the test.
    for (int i = 0; i < 2000 && eng::Scene::ActivePart<PlayerPhysx>()->isSprinting(); ++i) game.Step();
    ASSERT_FALSE(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting());
    const float end = gm->playerTrans()->position().x;
    EXPECT_GE(end - start, GameParameter::sprintDistance);
    // The search starts 0.01 behind the stopping point, so a piece standing right at that spot
    // would be found and would fail the gap check below.
    const float next = eng::Scene::ActivePart<MapPort>()->NextBuildingAfter(end - 0.01f);
    ASSERT_GT(next, 0);
    // A player stopped at 100 needs the next piece between 102.7 and 103.3. The run can be longer
    // than the sprint distance, which is why that is checked only as a lower bound.
    EXPECT_NEAR(next - end, 3, 0.3f) << "stops 3 units before the next piece";
}

}  // namespace
}  // namespace vs
