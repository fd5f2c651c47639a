#include "game/devtools/shot_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vs {
namespace {

// A body thrown from (0, 10) at 10 units per second, stepped as the motion model steps it.
Flight Thrown(float degrees) {
    const float radians = degrees * eng::kDeg2Rad;
    Flight flight;
    flight.start = {0, 10};
    flight.speed = 10;
    flight.cosTheta = std::cos(radians);
    flight.sinTheta = std::fabs(std::sin(radians));
    flight.direction = degrees < 0 ? -1 : 1;
    flight.clockStep = 0.015f;
    return flight;
}

constexpr float kHeadStep = 0.15f;
constexpr float kGround = 0;

TEST(FlightTest, FollowsTheMotionModelsParabola) {
    const Flight flight = Thrown(0);
    EXPECT_EQ(flight.At(0), (eng::Vec2{0, 10}));
    const eng::Vec2 later = flight.At(100);
    EXPECT_NEAR(later.x, 15, 1e-4);
    EXPECT_NEAR(later.y, 10 - 0.5f * 10 * 1.5f * 1.5f, 1e-4);
}

struct ShotCase {
    std::string name;
    float throwDegrees;
    eng::Vec2 aim;
    float groundY;
    bool workable;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class PlanShotTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(PlanShotTest, TakesOnlyShotsThatCatchIntoAForwardSwingClearOfTheGround) {
    const ShotCase& c = GetParam();
    const std::optional<ShotPlan> plan = PlanShot(Thrown(c.throwDegrees), kHeadStep, c.aim, c.groundY);
    ASSERT_EQ(plan.has_value(), c.workable);
    if (!plan) return;
    // The head reached the aim exactly when the rope is as long as the gap to the body.
    EXPECT_NEAR(plan->ropeLength, eng::Vec2::Distance(plan->aim, plan->bodyAtConnect), 1e-4);
    EXPECT_LE(plan->ropeLength, kHeadStep * static_cast<float>(plan->steps) + 1e-4f);
    EXPECT_GT(kHeadStep * static_cast<float>(plan->steps), plan->ropeLength - kHeadStep);
    EXPECT_GT(plan->aim.x, plan->bodyAtConnect.x);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, PlanShotTest,
    ::testing::Values(ShotCase{"AheadAndAbove", 30, {6, 13}, kGround, true},
                      // The same shot over higher ground: the swing's bottom would touch it.
                      ShotCase{"SwingWouldTouchTheGround", 30, {6, 13}, 10, false},
                      // Passed by the time the head arrives: the swing would go backward.
                      ShotCase{"PassedBeforeTheHeadArrives", 30, {1.5f, 13}, kGround, false},
                      ShotCase{"Behind", 30, {-3, 12}, kGround, false},
                      ShotCase{"BelowTheBody", 0, {7, 6}, kGround, false},
                      ShotCase{"TooFarToCatchInTime", 0, {30, 25}, kGround, false},
                      // Caught too close for a swing worth the name.
                      ShotCase{"TooShortARope", 30, {1.5f, 11.2f}, kGround, false}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return info.param.name; });

TEST(ShotChoiceTest, KeepsTheWorkableShotWithTheAnchorFarthestAhead) {
    const struct {
        const char* order;
        std::vector<eng::Vec2> aims;
        float bestX;
    } cases[] = {
        {"near then far", {{5, 13}, {7, 13}}, 7},
        {"far then near", {{7, 13}, {5, 13}}, 7},
        // Farther ahead but never caught: the workable one stays.
        {"workable then out of reach", {{5, 13}, {30, 25}}, 5},
        {"out of reach then workable", {{30, 25}, {5, 13}}, 5},
    };
    for (const auto& c : cases) {
        ShotChoice choice(Thrown(30), kHeadStep, kGround);
        for (const eng::Vec2& aim : c.aims) choice.Offer(aim);
        ASSERT_TRUE(choice.best()) << c.order;
        EXPECT_EQ(choice.best()->aim.x, c.bestX) << c.order;
    }
}

TEST(ShotChoiceTest, OnlyAnAnchorFartherAheadCouldBeatTheBest) {
    ShotChoice choice(Thrown(30), kHeadStep, kGround);
    EXPECT_TRUE(choice.CouldBeat({-100, 0})) << "anything could beat nothing";
    choice.Offer({6, 13});
    EXPECT_FALSE(choice.CouldBeat({6, 20}));
    EXPECT_TRUE(choice.CouldBeat({6.1f, 0}));
}

}  // namespace
}  // namespace vs
