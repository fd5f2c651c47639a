/*
 * Checks the functions that turn numbers into what the HUD shows: the distance text, the pose of a
 * rolling combo number and the dots after the matching text. All of them are called directly with
 * plain values, so no scene or frame is needed. The looped checks print their input, which tells
 * the failing row.
 */
#include "game/hud/hud_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/hud/combo.h"
#include "game/hud/finding.h"

namespace vs {
namespace {

TEST(HudNumbersTest, DistanceShowsTwoDecimalsAndTheUnit) {
    struct Case {
        float distance;
        const char* shown;
    };
    // 99.999 rounds up to 100.00 and so gains a digit, and NaN is shown as zero.
    const Case cases[] = {
        {0, "0.00M"},          {123.456f, "123.46M"}, {99.999f, "100.00M"},
        {5, "5.00M"},          {12345.5f, "12345.50M"}, {std::numeric_limits<float>::quiet_NaN(), "0.00M"},
    };
    for (const Case& c : cases) {
        char buffer[32];
        EXPECT_EQ(std::string(DistanceText(c.distance, buffer)), c.shown) << c.distance;
    }
}

TEST(ComboRollTest, TheNewNumberRisesFromBelowAsTheOldOneFades) {
    constexpr float kHeight = 100;
    struct Case {
        float t;
        ComboRollPose pose;
    };
    // Halfway, at t 0.5, the new number has risen from -100 to -50 and its alpha from 0.5 to 0.75,
    // while the old one stays at 100 and only fades.
    const Case cases[] = {
        {0, {-100, 0.5f, 100, 1}},
        {0.5f, {-50, 0.75f, 100, 0.5f}},
        {1, {0, 1, 100, 0}},
    };
    for (const Case& c : cases) {
        const ComboRollPose pose = ComboRollAt(c.t, kHeight);
        EXPECT_FLOAT_EQ(pose.incomingY, c.pose.incomingY) << "t " << c.t;
        EXPECT_FLOAT_EQ(pose.incomingAlpha, c.pose.incomingAlpha) << "t " << c.t;
        EXPECT_FLOAT_EQ(pose.outgoingY, c.pose.outgoingY) << "t " << c.t;
        EXPECT_FLOAT_EQ(pose.outgoingAlpha, c.pose.outgoingAlpha) << "t " << c.t;
    }
}

TEST(ComboRollTest, TheTwoTextsTakeTurns) {
    EXPECT_TRUE(RollsInOnFirstText(3));
    EXPECT_FALSE(RollsInOnFirstText(2));
    EXPECT_NE(RollsInOnFirstText(7), RollsInOnFirstText(8));
}

}  // namespace
}  // namespace vs

namespace vs {
namespace {

TEST(FindingTextTest, TheDotsRunOneTwoThreeThenNone) {
    // The cycle has four steps, so step 4 shows one dot again.
    const char* expected[] = {"匹配中.", "匹配中..", "匹配中...", "匹配中", "匹配中."};
    for (int step = 0; step < 5; ++step) EXPECT_EQ(FindingTextAt("匹配中", step), expected[step]) << "step " << step;
}

}  // namespace
}  // namespace vs
