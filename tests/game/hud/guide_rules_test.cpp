/*
 * Checks the guide's two yes-or-no rules, ReadyToLetGo and LooksForTarget, on bare positions and
 * velocities without a running game. OnRope turns an angle into a place on the rope for the first
 * rule.
 */
#include "game/hud/guide/guide_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vs {
namespace {

// The player on a 3-unit rope from (0, 10), at an angle (radians) from straight down.
eng::Vec2 OnRope(float angle) { return {3 * std::sin(angle), 10 - 3 * std::cos(angle)}; }

TEST(GuideRulesTest, LetsGoHighOnTheForwardSwingWhileStillFast) {
    struct Case {
        const char* what;
        float angle;
        float speed;
        bool rightHalf;
        bool ready;
    };
    // Each refused row changes one value of the first. The angles give heights of about 8.25 at
    // 0.95, 8.64 at 1.1 and 9.20 at 1.3, so the limits lie between them.
    const Case cases[] = {
        {"high and fast", 1.1f, 0.3f, true, true},
        {"not high enough", 0.95f, 0.3f, true, false},
        {"too high", 1.3f, 0.3f, true, false},
        {"too slow", 1.1f, 0.2f, true, false},
        {"on the back swing's side", 1.1f, 0.3f, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadyToLetGo(OnRope(c.angle), {0, 10}, {0, c.speed}, c.rightHalf), c.ready) << c.what;
    }
}

TEST(GuideRulesTest, LooksAheadOnlyWhileFallingBelowFifteen) {
    EXPECT_TRUE(LooksForTarget({5, 8}, {0.2f, -0.01f}));
    // Level flight already counts as falling.
    EXPECT_TRUE(LooksForTarget({5, 8}, {0.2f, 0}));
    EXPECT_FALSE(LooksForTarget({5, 8}, {0.2f, 0.01f})) << "rising";
    EXPECT_FALSE(LooksForTarget({5, 15.5f}, {0.2f, -0.1f})) << "too high";
}

}  // namespace
}  // namespace vs
