/*
 * Checks how a chain of points is pulled back to its rest lengths. Add appends a point with its
 * position, inverse mass and rest length to the point before it. RelaxOnce corrects the links once
 * and returns the summed squared error it found; Relax repeats this until the error is small or
 * the passes run out.
 */
#include "game/swing/rope_chain.h"

#include <gtest/gtest.h>

#include "tests/support/game_scene.h"

namespace vs {
namespace {

class RopeChainTest : public ::testing::Test {
protected:
    testing::GameScene game;
    RopeChain chain;
};

TEST_F(RopeChainTest, ConstraintMovesTheLighterPointMore) {
    chain.Add({0, 0}, 1 / 0.3f, 0);
    chain.Add({0, -2}, 10, 1);
    // The link is 2 long with a rest length of 1, so the error is 1 and its square is 1.
    EXPECT_FLOAT_EQ(chain.RelaxOnce(game.scene), 1);
    // Inverse masses 10 and 3.33: the point takes three quarters of the correction.
    EXPECT_NEAR(chain.position(1).y, -1.25f, 1e-5f);
    EXPECT_NEAR(chain.position(0).y, -0.25f, 1e-5f);
}

TEST_F(RopeChainTest, KinematicParentDoesNotMoveAndKinematicPairDoesNothing) {
    chain.Add({0, 0}, 0, 0);
    chain.Add({0, -2}, 10, 1);
    chain.RelaxOnce(game.scene);
    EXPECT_EQ(chain.position(0), (eng::Vec2{0, 0}));
    EXPECT_NEAR(chain.position(1).y, -1, 1e-5f);

    chain.Clear();
    chain.Add({0, 0}, 0, 0);
    chain.Add({0, -5}, 0, 1);
    // Two inverse masses of 0 leave nothing to share the correction, so the pair is skipped and
    // adds no error, although it is 4 too long.
    EXPECT_EQ(chain.RelaxOnce(game.scene), 0);
    EXPECT_EQ(chain.position(1), (eng::Vec2{0, -5}));
}

TEST_F(RopeChainTest, CoincidentPointsArePushedApartByAHair) {
    chain.Add({1, 1}, 10, 0);
    chain.Add({1, 1}, 10, 0.5f);
    // The distance is 0 and the rest length 0.5, so the squared error is 0.25.
    EXPECT_NEAR(chain.RelaxOnce(game.scene), 0.25f, 1e-6f);
    const float apart = eng::Vec2::Distance(chain.position(0), chain.position(1));
    EXPECT_GT(apart, 0);
    EXPECT_LT(apart, 1e-5f);
}

TEST_F(RopeChainTest, OnlyTheFirstPointHasNoConstraint) {
    chain.Add({3, 3}, 10, 1);
    // The first point has no point before it, so its rest length of 1 is not used.
    EXPECT_EQ(chain.RelaxOnce(game.scene), 0);
    chain.Add({3, 1}, 10, 1);
    EXPECT_FLOAT_EQ(chain.RelaxOnce(game.scene), 1);
}

// Chains of links of rest length 0.25 hanging from a fixed point, each link `stretch` times too
// long, relaxed with the rope's limits (7 passes, summed squared error 0.05).
TEST_F(RopeChainTest, RelaxationStopsAtTheLimitOrOnceTheErrorIsSmall) {
    struct Case {
        const char* name;
        int links;
        float stretch;
        bool bothEndsFixed;
        int passes;
    };
    // The single link is 0.25 too long: its squared error of 0.0625 exceeds 0.05, and the second
    // pass finds it corrected. Forty such links sum to 2.5, which fixed ends never let fall, so
    // all 7 passes run.
    for (const Case c : {Case{"40 links at rest", 40, 1, true, 1}, Case{"one free link, stretched", 1, 2, false, 2},
                         Case{"40 links stretched between fixed ends", 40, 2, true, 7}}) {
        chain.Clear();
        for (int i = 0; i <= c.links; ++i) {
            // An inverse mass of 0 fixes a point. The first is always fixed, the last only on
            // request.
            const bool fixed = i == 0 || (c.bothEndsFixed && i == c.links);
            chain.Add({0, -0.25f * c.stretch * static_cast<float>(i)}, fixed ? 0 : 100, i == 0 ? 0 : 0.25f);
        }
        EXPECT_EQ(chain.Relax(game.scene, 7, 0.05f), c.passes) << c.name;
    }
}

}  // namespace
}  // namespace vs
