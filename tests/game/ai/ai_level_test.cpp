// What an opponent's level changes: the release point, the reach of its search, the stun.
#include "game/ai/ai_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "game/ai/ai_player_states.h"

namespace vs {
namespace {

// Keeps the smallest and largest value added. The starting bounds are inverted, so the first value
// replaces both; a range that was given nothing has min above max.
struct Range {
    float min = 1e9f, max = -1e9f;
    void Add(float v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

TEST(AILevelTest, DrawsStayWithinEachLevelsRangesAndReachTheirEnds) {
    struct Expected {
        AILevel level;
        float angleMin, angleMax, velocityMin, velocityMax;
        int cycleMax;
        float reach, stunMin, stunMax;
    };
    const Expected table[] = {
        {AILevel::Simple, 0.75f, 1.4f, 0.02f, 0.065f, 1, 5, 1, 1.5f},
        {AILevel::Middle, 0.85f, 1.3f, 0.035f, 0.06f, 1, 6.5f, 0.5f, 1},
        {AILevel::Hard, 1, 1.25f, 0.05f, 0.055f, 0, 8.5f, 0.25f, 0.75f},
    };
    // A fixed seed makes the draws the same on every run, so the closeness checks below cannot
    // fail by chance now and then.
    eng::Random random(7);
    for (const Expected& e : table) {
        Range angle, velocity, stun;
        // Both start outside the possible values, so the first draw replaces them.
        int cycleMin = 9, cycleMax = -1;
        for (int i = 0; i < 4000; ++i) {
            const ReleasePoint p = ChooseReleasePoint(e.level, random);
            angle.Add(p.nextAngle);
            velocity.Add(p.nextVelocity);
            cycleMin = std::min(cycleMin, p.nextCycle);
            cycleMax = std::max(cycleMax, p.nextCycle);
            stun.Add(StunSeconds(e.level, random));
        }
        const int level = static_cast<int>(e.level);
        EXPECT_GE(angle.min, e.angleMin) << level;
        EXPECT_LE(angle.max, e.angleMax) << level;
        // The bounds above catch draws outside the range; this and the next check catch a range
        // that is too narrow, which those bounds would let pass.
        EXPECT_NEAR(angle.min, e.angleMin, 0.01f) << level;
        EXPECT_NEAR(angle.max, e.angleMax, 0.01f) << level;
        EXPECT_GE(velocity.min, e.velocityMin) << level;
        EXPECT_LE(velocity.max, e.velocityMax) << level;
        // The tolerance has to be small against the narrowest range: for the hard level the width
        // is 0.055 - 0.05 = 0.005, so the draws must span at least 0.003.
        EXPECT_NEAR(velocity.max - velocity.min, e.velocityMax - e.velocityMin, 0.002f) << level;
        EXPECT_EQ(cycleMin, 0) << level;
        EXPECT_EQ(cycleMax, e.cycleMax) << level;
        EXPECT_GE(stun.min, e.stunMin) << level;
        EXPECT_LE(stun.max, e.stunMax) << level;
        EXPECT_NEAR(stun.max - stun.min, e.stunMax - e.stunMin, 0.01f) << level;
        EXPECT_EQ(SearchReach(e.level), e.reach) << level;
    }
}

TEST(AILevelTest, EachLevelIsAboutEquallyLikely) {
    eng::Random random(3);
    std::array<int, 3> counts{};
    // The level's numeric value is used as an index, so the levels have to be 0, 1 and 2 to stay
    // inside the array.
    for (int i = 0; i < 3000; ++i) ++counts[static_cast<std::size_t>(RandomLevel(random))];
    // 3000 draws over three levels give 1000 each on average, with a standard deviation of about
    // 26, so a margin of 100 is nearly four of them.
    for (int count : counts) EXPECT_NEAR(count, 1000, 100);
}

TEST(RopeStateReleaseTest, LetsGoSwingingForwardAtItsAngleAfterEnoughSwingsOrSpeed) {
    // No swings to wait for, release angle 1.1, squared speed 0.052. The speed rows straddle that
    // last value with 0.06 and 0.04.
    const ReleasePoint hard{0, 1.1f, 0.052f};
    using Swing = RopeState::SwingSample;
    struct Case {
        Swing swing;
        bool releases;
        const char* why;
    };
    // angle, clockwise, ahead of the anchor, moving forward, forward swings, squared speed
    const Case cases[] = {
        {{1.1f, false, true, true, 1, 0}, true, "the first forward swing is already more than a hard opponent waits for"},
        {{1.1f, false, true, true, 0, 0.06f}, true, "fast enough on the swing it connected on"},
        {{1.1f, false, true, true, 0, 0.04f}, false, "neither a swing done nor fast enough"},
        {{1.1f, true, true, true, 5, 1}, false, "swinging backward"},
        {{1.1f, false, false, true, 5, 1}, false, "turning forward behind the anchor, over the top of a loop"},
        {{1.1f, false, true, false, 5, 1}, false, "whipped up and back by the chain while still turning forward"},
        {{1.16f, false, true, true, 5, 1}, false, "past the release angle"},
        {{1.06f, false, true, true, 5, 1}, true, "within the angle tolerance"},
    };
    // The refused rows with 5 swings and a squared speed of 1 more than satisfy both of those
    // conditions, so the refusal can come only from the one named in the row. For the angle, 1.06
    // is 0.04 short and accepted, while 1.16 is 0.06 beyond and refused.
    for (const Case& c : cases) EXPECT_EQ(RopeState::ReachedRelease(hard, c.swing), c.releases) << c.why;
}

}  // namespace
}  // namespace vs
