// A whole match in the real game, headless: the opponents come one after another behind the
// player's plane, swing from element to element by the player's rules, and end dead on the ground
// or still racing when the player falls.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"
#include "game/ai/ai_physx.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_rope.h"
#include "game/devtools/match_tally.h"
#include "game/flow/game_manager.h"
#include "game/hud/game_ui.h"
#include "game/swing/camera_control.h"
#include "game/swing/linkable_element.h"
#include "game/swing/player_physx.h"
#include "game/world/building_linkable.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

constexpr int kFramesPerSecond = 60;

class MatchScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        ASSERT_NE(gm, nullptr);
        gm->SetAIMode(true);
        gm->StartGame();
    }
    // Steps until the match has its three opponents; the frames at which each came.
    std::vector<int> SeekOpponents() {
        std::vector<int> arrivals;
        for (int frame = 1; frame <= 10 * kFramesPerSecond && arrivals.size() < 3; ++frame) {
            game.Step();
            if (MatchOpponents(*eng::Scene::Active()).size() > arrivals.size()) arrivals.push_back(frame);
        }
        return arrivals;
    }

    testing::GameHarness game;
    GameManager* gm = nullptr;
};

TEST_F(MatchScenarioTest, OpponentsComeTwoOrThreeSecondsApartFiveDepthsBackEachWithANameTag) {
    const std::vector<int> arrivals = SeekOpponents();
    ASSERT_EQ(arrivals.size(), 3u);
    int previous = 0;
    for (int arrival : arrivals) {
        const int gap = arrival - previous;
        EXPECT_TRUE(gap >= 2 * kFramesPerSecond && gap <= 3 * kFramesPerSecond + 1) << gap << " frames";
        previous = arrival;
    }
    EXPECT_FALSE(gm->isGaming()) << "the countdown still runs";
    for (std::size_t i = 0; i < MatchOpponents(*eng::Scene::Active()).size(); ++i) {
        const AIControl* opponent = MatchOpponents(*eng::Scene::Active())[i].get();
        ASSERT_NE(opponent, nullptr);
        EXPECT_EQ(opponent->transform().position().z, 5.0f * static_cast<float>(i + 1));
        EXPECT_FALSE(opponent->isDead) << "it hangs on its start rope";
        EXPECT_GE(static_cast<int>(opponent->level), 0);
        EXPECT_LE(static_cast<int>(opponent->level), 2);
    }
    const auto* hud = dynamic_cast<GameUI*>(eng::Scene::ActivePart<HudPort>());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->roleInfoContainer->childCount(), 3u);
}

TEST_F(MatchScenarioTest, OpponentsHookElementsCoverDistanceAndEndDeadOrRacing) {
    ASSERT_EQ(SeekOpponents().size(), 3u);
    std::vector<std::set<const LinkableElement*>> hooked(3);
    std::vector<float> startX(3);
    for (std::size_t i = 0; i < 3; ++i) startX[i] = MatchOpponents(*eng::Scene::Active())[i]->transform().position().x;
    // The player does not tap: the pursuer catches it and it falls while the opponents race.
    for (int frame = 0; frame < 30 * kFramesPerSecond && !gm->isDead(); ++frame) {
        game.Step();
        for (std::size_t i = 0; i < 3; ++i) {
            const AIRope* rope = MatchOpponents(*eng::Scene::Active())[i] ? MatchOpponents(*eng::Scene::Active())[i]->aiRope() : nullptr;
            if (rope && rope->isConnecting && rope->linkTarget) hooked[i].insert(rope->linkTarget.get());
        }
    }
    ASSERT_TRUE(gm->isDead());
    const MatchTally* tally = game.scene().FindObjectOfType<MatchTally>(true);
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->matches(), 1);
    int ahead = 0;
    for (const auto& opponent : MatchOpponents(*eng::Scene::Active())) ahead += opponent->transform().position().x > gm->distance() ? 1 : 0;
    EXPECT_EQ(tally->places(), std::vector<int>{1 + ahead}) << "the place goes to the report";
    for (std::size_t i = 0; i < 3; ++i) {
        const AIControl* opponent = MatchOpponents(*eng::Scene::Active())[i].get();
        ASSERT_NE(opponent, nullptr);
        const std::string state = opponent->fsm->currentState()->name();
        EXPECT_FALSE(hooked[i].empty()) << "opponent " << i << " hooked elements";
        EXPECT_GT(opponent->transform().position().x - startX[i], 30) << "opponent " << i;
        if (opponent->isDead) {
            EXPECT_EQ(state, "DeathState");
            EXPECT_LT(opponent->transform().position().y, 1.5f) << "dead on the ground";
        } else {
            EXPECT_NE(state, "DeathState");
        }
    }
}

TEST_F(MatchScenarioTest, RestartClearsTheOpponentsAndSeeksNewOnes) {
    ASSERT_EQ(SeekOpponents().size(), 3u);
    std::vector<eng::Ref<AIControl>> first = MatchOpponents(*eng::Scene::Active());
    gm->Restart();
    game.Step(2);
    EXPECT_TRUE(MatchOpponents(*eng::Scene::Active()).empty());
    for (const auto& opponent : first) EXPECT_FALSE(opponent) << "the whole opponent went";
    const auto* hud = dynamic_cast<GameUI*>(eng::Scene::ActivePart<HudPort>());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->roleInfoContainer->childCount(), 0u);
}

// A run that ended far out leaves the camera there while the new map is built from x = 0; the
// paused glide back must not cost the new map its first trees, or the opponents find nothing to
// hook on their first flight.
TEST_F(MatchScenarioTest, ARestartedMatchKeepsTheTreesOfItsStart) {
    ASSERT_EQ(SeekOpponents().size(), 3u);
    for (int frame = 0; frame < 10 * kFramesPerSecond && !gm->isGaming(); ++frame) game.Step();
    ASSERT_TRUE(gm->isGaming());
    PlayerPhysx* body = eng::Scene::ActivePart<PlayerPhysx>();
    ASSERT_NE(body, nullptr);
    body->SetPosition({120, 12});
    game.Step(2);
    gm->Restart();
    game.Step(3 * kFramesPerSecond);
    int nearStart = 0;
    for (const auto& object : game.scene().objects()) {
        const BuildingLinkable* building = object->GetComponent<BuildingLinkable>();
        if (building && !object->isDestroying() && object->transform().position().x < 30) ++nearStart;
    }
    EXPECT_GE(nearStart, 3) << "trees between 0 and 30";
}

// Only the match's own start sends the opponents off their start ropes; a revival of the player
// leaves them racing as they were.
TEST_F(MatchScenarioTest, ARevivalOfThePlayerLeavesTheRacingOpponentsAlone) {
    std::vector<eng::Vec2> before, after;
    const auto velocities = [this](std::vector<eng::Vec2>& into) {
        into.clear();
        for (const auto& opponent : MatchOpponents(game.scene())) into.push_back(opponent->physx->velocity());
    };
    // Subscribed before the opponents come, this runs before theirs; the other runs after.
    const eng::Subscription first = gm->onStart.Listen([&] { velocities(before); });
    ASSERT_EQ(SeekOpponents().size(), 3u);
    const eng::Subscription last = gm->onStart.Listen([&] { velocities(after); });
    for (int frame = 0; frame < 10 * kFramesPerSecond && !gm->isGaming(); ++frame) game.Step();
    ASSERT_TRUE(gm->isGaming());
    game.Step(2 * kFramesPerSecond);
    eng::Scene::ActivePart<PlayerPhysx>()->SetPosition({gm->playerTrans()->position().x, 0.3f});
    game.Step(3);
    ASSERT_TRUE(gm->isDead());
    gm->Revive();
    before.clear();
    for (int frame = 0; frame < 10 * kFramesPerSecond && before.empty(); ++frame) {
        if (frame % kFramesPerSecond == 0) game.TapScreen({960, 540});  // the revival waits for a tap
        game.Step();
    }
    ASSERT_EQ(before.size(), 3u) << "the revival started again";
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        if (MatchOpponents(game.scene())[i]->isDead) continue;
        EXPECT_EQ(after[i].x, before[i].x) << "opponent " << i;
        EXPECT_EQ(after[i].y, before[i].y) << "opponent " << i;
    }
}

TEST_F(MatchScenarioTest, TheCameraSwitchFollowsEachOpponentThenThePlayer) {
    ASSERT_EQ(SeekOpponents().size(), 3u);
    const auto followed = [this] { return eng::Scene::ActivePart<CameraControl>()->player.get(); };
    for (std::size_t i = 0; i < 3; ++i) {
        gm->SwitchCamera();
        EXPECT_EQ(followed(), MatchOpponents(*eng::Scene::Active())[i].get()) << i;
    }
    gm->SwitchCamera();
    EXPECT_EQ(followed(), eng::Scene::ActivePart<PlayerControl>());
    gm->SwitchCamera();
    EXPECT_EQ(followed(), MatchOpponents(*eng::Scene::Active())[0].get()) << "and round again";
}

}  // namespace
}  // namespace vs
