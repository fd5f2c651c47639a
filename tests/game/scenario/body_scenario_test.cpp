/*
 * Plays a real run with each role and follows the body from the swing through death to revival.
 * SetUp has to bring the game into a run first, because the helpers take the player and the rope
 * from the live scene. Die then ends the flight the same way for both tests, which look at the
 * limbs' colliders, rigid bodies and hinges afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/flow/game_manager.h"
#include "game/swing/body/joint_connector.h"
#include "game/swing/body/physx_joint.h"
#include "game/swing/body/player_joint.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

// The figures the role templates build, in a real run.
class BodyScenarioTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use gm
        // without checking it.
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        gm->SetRole(GetParam());
        game.Step(2);
        game.TapScreen({960, 540});
        game.Step(40);
        ASSERT_TRUE(gm->isGaming());
    }
    // Null when there is no player or it has no such component. Pieces dereferences the result
    // unchecked, so a test asserts it first.
    PlayerJoint* Body() const {
        const eng::GameObject* player = gm->player().get();
        return player ? player->GetComponent<PlayerJoint>() : nullptr;
    }
    // The limbs that become rag-doll pieces.
    std::vector<PhysxJoint*> Pieces() const {
        std::vector<PhysxJoint*> pieces;
        for (const eng::Ref<PhysxJoint>& limb : Body()->joints) {
            if (limb && limb->collider2d) pieces.push_back(limb.get());
        }
        return pieces;
    }
    // Lets go just above the ground and falls onto it, as a flight ends.
    void Die() {
        eng::Scene::ActivePart<Rope>()->Break();
        PlayerPhysx& body = *eng::Scene::ActivePart<PlayerPhysx>();
        body.SetPosition({body.position().x, 1.6f});
        body.SetVelocity({0.05f, -0.05f});
        body.DoProjectileMotion();
        // Stops at the frame of death, or after 90 frames if the fall does not kill.
        for (int frame = 0; frame < 90 && !gm->isDead(); ++frame) game.Step();
        ASSERT_TRUE(gm->isDead());
    }

    testing::GameHarness game;
    GameManager* gm = nullptr;
};

TEST_P(BodyScenarioTest, DeathHandsTheLimbsToARagDollThatComesToRestOnTheGround) {
    ASSERT_NE(Body(), nullptr);
    const std::vector<PhysxJoint*> pieces = Pieces();
    ASSERT_GE(pieces.size(), 10u) << "torso, head, four arm and four leg parts";
    for (const PhysxJoint* limb : pieces) EXPECT_FALSE(limb->collider2d->enabled()) << "alive, no limb collides";
    Die();
    for (const auto& chains : {Body()->armConnector, Body()->legConnector}) {
        for (const eng::Ref<JointConnector>& chain : chains) EXPECT_FALSE(chain->active);
    }
    // Six seconds at 60 frames a second, for the pieces to fall and lose their speed.
    game.Step(360);
    for (const PhysxJoint* limb : pieces) {
        SCOPED_TRACE(limb->gameObject().name());
        EXPECT_EQ(limb->motion, Motion::Not);
        ASSERT_TRUE(limb->rigibody && limb->rigibody->enabled());
        const eng::Bounds2D bounds = limb->collider2d->bounds();
        EXPECT_GT(bounds.min().y, -0.06f) << "rests on the ground, not in it";
        EXPECT_LT(bounds.max().y, 1.6f) << "came down";
        EXPECT_LT(limb->rigibody->velocity().Length(), 0.1f);
        // A piece without a hinge has nothing to be measured against and is passed over.
        if (const eng::HingeJoint2D* hinge = limb->joint.get()) {
            const eng::Transform& other = hinge->connectedBody()->transform();
            // Each anchor is local to its own body, so both go to world space before they are
            // compared. Anchors at (1, 2) and (1.03, 2) are 0.03 apart and pass.
            const float gap = eng::Vec2::Distance(hinge->transform().TransformPoint(hinge->anchor()),
                                                  other.TransformPoint(hinge->connectedAnchor()));
            EXPECT_LT(gap, 0.05f) << "the pieces hold together";
        }
    }
}

TEST_P(BodyScenarioTest, ARevivedPlayerStandsWholeAgain) {
    Die();
    game.Step(60);
    gm->Revive();
    game.Step(2);
    ASSERT_NE(Body(), nullptr);
    // The limbs are gathered again after the revival instead of being kept from before the death.
    for (const PhysxJoint* limb : Pieces()) {
        SCOPED_TRACE(limb->gameObject().name());
        EXPECT_FALSE(limb->collider2d->enabled());
        EXPECT_FALSE(limb->rigibody->enabled());
        EXPECT_NE(limb->physx.get(), nullptr);
    }
}

// The end of the range is left out: roles 0 to 5.
INSTANTIATE_TEST_SUITE_P(EveryRole, BodyScenarioTest, ::testing::Range(0, 6));

}  // namespace
}  // namespace vs
