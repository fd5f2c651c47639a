/*
 * Plays a run up to its end and checks what death, revival and restart do to the run's counters,
 * the save, the missions and the map, then how the pursuer, bullet and snail behave during a run.
 * The fixture taps once to start the run, and its helpers kill the player or place a pickup from a
 * template. Dying only marks the player dead; the run's results reach the save when Restart is
 * called, so tests read the save before and after that call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/world/collision/bullet.h"
#include "game/world/collision/snail.h"
#include "game/world/map/map_creater.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

class RunEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        game.TapScreen({960, 540});  // the first tap starts the run
        game.Step(5);
        ASSERT_TRUE(gm->isGaming());
    }
    void Die() {
        // Drops the player to just above the ground at the same x; the three frames that follow
        // let the game notice the contact and end the run.
        eng::Scene::ActivePart<PlayerPhysx>()->SetPosition({gm->playerTrans()->position().x, 0.3f});
        game.Step(3);
    }
    eng::GameObject* Spawn(const char* path, eng::Vec3 at) {
        auto t = game.engine().resources().Load<eng::Template>(path);
        // Gives null when the template does not load, so callers assert the result before they use
        // it. The null parent puts the new object at the top level of the scene.
        return t ? eng::Instantiate(game.scene(), *t, nullptr, at) : nullptr;
    }

    // The test framework builds a new fixture for each test, so each one gets a harness of its
    // own.
    testing::GameHarness game;
    GameManager* gm = nullptr;
};

TEST_F(RunEndTest, TouchingTheGroundEndsTheRunWhoseDeathCountsAsItIsLeft) {
    const double deaths = GameManager::save()->stat(Period::Total, Stat::Death);
    Die();
    EXPECT_TRUE(gm->isDead());
    EXPECT_EQ(gm->combo(), 0);
    EXPECT_EQ(GameManager::save()->stat(Period::Total, Stat::Death), deaths) << "the run is not over yet";
    gm->Restart();
    EXPECT_EQ(GameManager::save()->stat(Period::Total, Stat::Death), deaths + 1);
}

TEST_F(RunEndTest, ReviveKeepsTheDistanceAndRestartFoldsItIntoTheSave) {
    // Setting the distance by hand makes the sum added to the save known in advance.
    gm->SetDistance(42);
    Die();
    gm->Revive();
    game.Step(2);
    EXPECT_FALSE(gm->isDead());
    EXPECT_EQ(gm->distance(), 42);
    EXPECT_EQ(gm->reviveTime(), 1);
    // Today's total may already hold earlier runs, so the test compares the growth: a total of 10
    // must become 52.
    const float before = GameManager::save()->stat(Period::Today, Stat::Distance);
    gm->Restart();
    EXPECT_EQ(gm->distance(), 0);
    EXPECT_EQ(gm->reviveTime(), 0);
    EXPECT_EQ(GameManager::save()->stat(Period::Today, Stat::Distance), before + 42);
    // A lower bound, because the best distance may already have been above 42 and must not shrink.
    EXPECT_GE(GameManager::save()->totalBestDistance(), 42);
    EXPECT_TRUE(gm->isWaiting()) << "a restart alone waits for the first tap";
}

// The day's missions are measured against what the run has just added to the save.
TEST_F(RunEndTest, TheRunsDistanceFinishesADistanceMissionAsTheRunIsLeft) {
    EverydayMissionManager* missions = EverydayMissionManager::existing();
    ASSERT_NE(missions, nullptr);
    // The pointer is tested before its type is read. The target can be used as a distance only if
    // this slot really holds a distance mission.
    ASSERT_TRUE(missions->missions[1] && missions->missions[1]->type == MissionType::Distance);
    gm->SetDistance(missions->missions[1]->missionTarget);
    Die();
    // Reaching the target and dying is not enough; the mission is judged when the run is left.
    EXPECT_FALSE(missions->isFinish[1]);
    gm->Restart();
    EXPECT_TRUE(missions->isFinish[1]);
    EXPECT_EQ(missions->GetUnclaimedMissionNumber(), 2);
}

TEST_F(RunEndTest, RestartAfterDeathLeavesATombstone) {
    Die();
    gm->Restart();
    game.Step();
    // The container belongs to the concrete map class, so the active map is cast to it; the cast
    // gives null if another kind of map is active.
    const auto* map = dynamic_cast<MapCreater*>(eng::Scene::ActivePart<MapPort>());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->tombstoneContainer->childCount(), 1u);
}

TEST_F(RunEndTest, PursuerFarEnoughBehindSurvivesACloserOneIsReplaced) {
    ASSERT_TRUE(gm->currPursuer());
    const float px = gm->playerTrans()->position().x;
    eng::GameObject* far = gm->currPursuer().get();
    // At 60 behind, the pursuer is kept and the call creates nothing new. At 20 behind, the same
    // call puts another in its place.
    far->transform().SetPosition({px - 60, 0, 0});
    gm->CreatePursuer();
    EXPECT_EQ(gm->currPursuer().get(), far);
    far->transform().SetPosition({px - 20, 0, 0});
    gm->CreatePursuer();
    game.Step();
    ASSERT_TRUE(gm->currPursuer());
    // The old pointer serves only as an address here, because the object it named may be gone
    // after the frame above.
    EXPECT_NE(gm->currPursuer().get(), far);
    // The new pursuer starts about 50 behind. The player's current position is used, since both
    // may have moved during the frame.
    EXPECT_NEAR(gm->currPursuer()->transform().position().x, gm->playerTrans()->position().x - 50, 0.5f);
}

TEST_F(RunEndTest, BulletHangsFarAheadThenFliesAndGoesBehindThePlayer) {
    const float px = gm->playerTrans()->position().x;
    eng::GameObject* bullet = Spawn("Pickups/Bullet", {px + 30, 30, 0});
    ASSERT_NE(bullet, nullptr);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::GameObject> ref(bullet);
    game.Step(5);
    EXPECT_NEAR(bullet->transform().position().x, px + 30, 1e-3f) << "more than 10 ahead: it waits";
    // The height stays at 30 in all three placements, so only the horizontal gap changes: 30
    // ahead, then 5 ahead, then 11 behind.
    bullet->transform().SetPosition({gm->playerTrans()->position().x + 5, 30, 0});
    const float start = bullet->transform().position().x;
    game.Step();
    EXPECT_LT(bullet->transform().position().x, start) << "within 10: it flies at the player";
    bullet->transform().SetPosition({gm->playerTrans()->position().x - 11, 30, 0});
    game.Step(2);
    EXPECT_FALSE(ref) << "more than 10 behind: removed";
}

TEST_F(RunEndTest, SnailCrawlsBetweenItsBoundsTurningAtEach) {
    eng::GameObject* made = Spawn("Pickups/Snail", {gm->playerTrans()->position().x + 2, 0, 0});
    ASSERT_NE(made, nullptr);
    Snail* snail = made->GetComponent<Snail>();
    ASSERT_NE(snail, nullptr);
    snail->buildingHeight = 12;
    // The player hangs still, so the run lasts as long as the snail needs.
    eng::Scene::ActivePart<Rope>()->BreakAndProjectile();
    eng::Scene::ActivePart<PlayerPhysx>()->isKinematic = true;
    // The upper bound is measured down from the building height of 12 set above, so the two values
    // must change together.
    const float bottom = GameParameter::snailLowerHeight, top = 12 - GameParameter::snailUpperHeight;
    game.Step();
    // The first reading comes after one frame, so the spawn height of 0 does not enter the range.
    float lowest = made->transform().position().y, highest = lowest;
    int turns = 0;
    // Long enough to cover the whole climb twice at 1 unit a second.
    for (int i = 0; i < 1500 && turns < 3; ++i) {
        const float scaleBefore = made->transform().localScale().y;
        game.Step();
        ASSERT_FALSE(gm->isDead() || gm->isTouchPursuer()) << "the run must go on while the snail crawls";
        const float y = made->transform().position().y;
        ASSERT_GE(y, bottom - 0.05f);
        ASSERT_LE(y, top + 0.05f);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        // A turn shows as a change of sign in the vertical scale. Going from 1 to -1 adds one,
        // while a change of size alone adds nothing.
        turns += (made->transform().localScale().y > 0) != (scaleBefore > 0);
        // Keep it beside the player, where snails crawl, and the pursuer far behind.
        made->transform().SetPosition({gm->playerTrans()->position().x + 2, y, 0});
        // The pursuer is put back each frame, because one that caught up would end the run before
        // the snail has turned.
        if (gm->currPursuer()) gm->currPursuer()->transform().SetPosition({gm->playerTrans()->position().x - 60, 0, 0});
    }
    // The loop stops early at three turns, but two in a row already cover both ends of the climb.
    EXPECT_GE(turns, 2) << "turns at the top and at the bottom";
    EXPECT_NEAR(lowest, bottom, 0.05f);
    EXPECT_NEAR(highest, top, 0.05f);
}

}  // namespace
}  // namespace vs
