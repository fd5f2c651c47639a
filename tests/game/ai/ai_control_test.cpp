// An opponent's contacts in the real game, headless: what pickups, bullets, the pursuer, walls and
// the ground do to it, and what they leave alone.
#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/ai/ai_physx.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_rope.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "game/world/flying_animal_linkable.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

// Starts a real match and hands the test its first opponent, a few frames into its life. A failed
// assertion in SetUp keeps the test body from running, so tests may use opponent without checking
// it.
class AIControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        gm->SetAIMode(true);
        gm->StartGame();
        // Opponents arrive some time after the start, so this steps until one is there and gives
        // up after 600 frames instead of hanging.
        for (int frame = 0; frame < 600 && MatchOpponents(*eng::Scene::Active()).empty(); ++frame) game.Step();
        ASSERT_FALSE(MatchOpponents(*eng::Scene::Active()).empty());
        opponent = MatchOpponents(*eng::Scene::Active()).front().get();
        game.Step(2);
    }
    // A pickup of the world, far from everyone, touched by the opponent by hand.
    void Touch(const char* pickup) {
        auto t = game.engine().resources().Load<eng::Template>(pickup);
        ASSERT_TRUE(t) << pickup;
        eng::GameObject* object = eng::Instantiate(game.scene(), *t, nullptr, {-500, 50, 0});
        eng::Collider2D* collider = object ? object->GetComponentInChildren<eng::Collider2D>(true) : nullptr;
        ASSERT_NE(collider, nullptr) << pickup;
        // Calls the handler directly instead of waiting for physics to report an overlap, so its
        // effects can be checked as soon as Touch returns. The assertions above leave Touch alone,
        // not the calling test, which goes on with the failure recorded.
        opponent->OnTriggerEnter2D(*collider);
    }
    std::string State() const { return opponent->fsm->currentState()->name(); }
    // Whether a hard opponent falling at (x, height), with a hookable box at eye level targetDx
    // ahead (or behind), shoots at it as its search decides.
    bool ShootsWhileFalling(float x, float height, float targetDx) {
        opponent->level = AILevel::Hard;
        // Lets go of the start rope, or of what the previous case launched, so that isLaunching at
        // the end speaks for this search.
        opponent->aiRope()->Break();
        eng::GameObject& target = game.scene().CreateObject("Target");
        target.SetLayer(eng::Layers::NameToLayer("Linkable"));
        // The box is 0.2 wide, so its centre goes 0.1 beyond targetDx and its near edge lies
        // exactly at that distance. For x = -1000 and targetDx = 3 the centre is at -996.9 and the
        // edge at -997; for -3 they are at -1003.1 and -1003.
        target.transform().SetPosition({x + targetDx + (targetDx > 0 ? 0.1f : -0.1f), height + 1, 0});
        target.AddComponent<eng::BoxCollider2D>().SetSize({0.2f, 3});
        opponent->physx->isKinematic = true;
        opponent->physx->SetPosition({x, height});
        // A previous position 0.01 above the present one makes the last movement point downward,
        // which is what falling means here.
        opponent->physx->prevPosition = opponent->physx->position() + eng::Vec2{0, 0.01f};
        game.Step();
        AIPlayerStateMachine& mind = *opponent->fsm;
        // Puts the machine into the searching state directly, whatever state the opponent was in,
        // so that the Update below makes the decision under test without the transitions that
        // normally lead there.
        mind.SetCurrentState(mind.states().at("ProjectileState").get());
        mind.Update();
        // Removes the box so that a later case does not find it. The removal waits for the end of
        // a frame, and the next call steps the game before it searches.
        game.scene().Destroy(&target);
        return opponent->aiRope()->isLaunching;
    }

    testing::GameHarness game;
    GameManager* gm = nullptr;
    AIControl* opponent = nullptr;
};

TEST_F(AIControlTest, CoinsAndSnailsDoNothingForAnOpponent) {
    // The coin count comes from the save and may start at any value, so it is compared with
    // itself. The velocity can be compared exactly because no frame runs between the two readings.
    const int coins = GameManager::save()->coin();
    const eng::Vec2 velocity = opponent->physx->velocity();
    Touch("Pickups/Coin");
    Touch("Pickups/Snail");
    EXPECT_EQ(GameManager::save()->coin(), coins);
    EXPECT_EQ(gm->snail(), 0);
    EXPECT_EQ(opponent->physx->velocity(), velocity);
    EXPECT_TRUE(opponent->aiRope()->isConnecting);
}

TEST_F(AIControlTest, ABulletStunsAndKnocksItOffItsRope) {
    Touch("Pickups/Bullet");
    EXPECT_FALSE(opponent->aiRope()->isConnecting);
    EXPECT_EQ(opponent->physx->motion, Motion::ProjectileMotion);
    // The rope and the motion change inside the contact itself, but the state machine takes up the
    // hit on the next frame, hence this step before the state is read.
    game.Step();
    EXPECT_EQ(State(), "BeHitState");
}

TEST_F(AIControlTest, TheThirdPepperStartsASprintAndEmptiesTheCount) {
    Touch("Pickups/Pepper");
    Touch("Pickups/Pepper");
    EXPECT_EQ(opponent->specialThingNumber(), 2);
    EXPECT_FALSE(opponent->isSprinting());
    Touch("Pickups/Pepper");
    EXPECT_TRUE(opponent->isSprinting());
    // The count goes 1, 2 and then back to 0 instead of 3, so a later sprint needs three new
    // peppers.
    EXPECT_EQ(opponent->specialThingNumber(), 0);
    EXPECT_EQ(gm->specialThing(), 0) << "the player's peppers are the player's";
    game.Step();
    EXPECT_EQ(State(), "SprintState");
}

TEST_F(AIControlTest, WhileSprintingNothingHitsCatchesOrCounts) {
    // Starts the sprint without peppers, so the count is 0 beforehand and a pepper wrongly counted
    // during the sprint would show as 1.
    opponent->Sprint(true);
    ASSERT_TRUE(opponent->isSprinting());
    Touch("Pickups/Bullet");
    Touch("Pickups/Pepper");
    Touch("Other/Pursuer");
    EXPECT_TRUE(opponent->isSprinting());
    EXPECT_EQ(opponent->specialThingNumber(), 0);
    EXPECT_FALSE(opponent->isTouchPursuer);
    game.Step();
    EXPECT_EQ(State(), "SprintState");
}

TEST_F(AIControlTest, ThePursuerTakesItsRopeForGoodButNoState) {
    // Lets the machine settle for a frame first, so that a change pending from the setup is not
    // blamed on the pursuer.
    game.Step();
    const std::string before = State();
    Touch("Other/Pursuer");
    EXPECT_TRUE(opponent->isTouchPursuer);
    EXPECT_FALSE(opponent->aiRope()->isConnecting);
    game.Step();
    EXPECT_EQ(State(), before) << "neither a hit nor a death";
    // The same numbers as the first row of the falling table below, where the opponent does shoot;
    // having touched the pursuer is what makes the difference.
    EXPECT_FALSE(ShootsWhileFalling(-1000, 5, 3)) << "a target it would hook, in reach and nearer than the ground";
}

TEST_F(AIControlTest, TheGroundEndsASprintFirstThenKillsIt) {
    opponent->Sprint(true);
    opponent->physx->SetPosition({opponent->transform().position().x, 0.2f});
    // More than one frame, because the ground acts in two stages: it takes the sprint away and
    // then, with that protection gone, kills.
    game.Step(3);
    EXPECT_TRUE(opponent->isDead);
    EXPECT_FALSE(opponent->isSprinting());
    EXPECT_TRUE(opponent->physx->isKinematic);
    EXPECT_EQ(State(), "DeathState");
    EXPECT_FALSE(gm->isDead()) << "the player races on";
}

TEST_F(AIControlTest, LaunchAtEmptyAirLaunchesNothing) {
    // Frees the rope first, so that a refused launch is due to the empty spot and not to a rope
    // already in use.
    opponent->aiRope()->Break();
    EXPECT_FALSE(opponent->Launch({-400, 40}));
    EXPECT_FALSE(opponent->aiRope()->isLaunching);
}

TEST_F(AIControlTest, AFlyingAnimalCarriesTheRopeThatHookedItNotThePlayers) {
    eng::GameObject& bird = game.scene().CreateObject("Bird");
    auto& animal = bird.AddComponent<FlyingAnimalLinkable>();
    // Links by hand with the opponent's rope. The flag must land on the rope passed in, not on the
    // player's, which is what the scene lookup below returns.
    animal.OnLink(bird.transform().position(), *opponent->aiRope());
    EXPECT_TRUE(opponent->aiRope()->isLinkingFlyingAnimal);
    EXPECT_FALSE(eng::Scene::ActivePart<Rope>()->isLinkingFlyingAnimal);
}

// Where a falling opponent shoots: forward at a target within reach and nearer than the ground,
// backward only close to the ground, never without ground below.
TEST_F(AIControlTest, AFallingOpponentShootsOnlyAtTargetsTheRulesAllow) {
    struct Case {
        float x, height;  // where it falls; the world's ground ends at |x| = 20000
        float targetDx;   // a hookable box at eye level (1 above it), this far ahead (or behind)
        bool shoots;
        const char* why;
    };
    // The cases run at the hard level, whose reach is 8.5, so a box 3 away is within reach and the
    // other rules decide. From height 5 the box is nearer than the ground, 3 against 5; from
    // height 2 it is farther, 3 against 2.
    const Case cases[] = {
        {-1000, 5, 3, true, "a target ahead within reach and nearer than the ground"},
        {-1000, 5, 0.2f, false, "a target 0.2 ahead is too close"},
        {-1000, 2, 3, false, "the target is farther than the ground is below"},
        {-25000, 5, 3, false, "no ground below: it never shoots"},
        {-1000, 6, -3, true, "close to the ground it looks backward"},
        {-1000, 9, -3, false, "9 above the ground it does not look backward"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShootsWhileFalling(c.x, c.height, c.targetDx), c.shoots) << c.why;
}

}  // namespace
}  // namespace vs
