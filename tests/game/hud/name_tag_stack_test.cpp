#include "game/hud/name_tag_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vs {
namespace {

constexpr eng::Vec2 kTag{300, 70};

struct StackCase {
    std::string name;
    std::vector<eng::Vec2> wanted;  // bottom centres, best place first
    std::vector<eng::Vec2> placed;
};

class StackTagSpotsTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackTagSpotsTest, TheBetterPlaceKeepsItsSpotAndTheOthersMoveUpClear) {
    const StackCase& c = GetParam();
    std::vector<TagSpot> spots;
    for (const eng::Vec2& at : c.wanted) spots.push_back({at, kTag});
    StackTagSpots(spots);
    ASSERT_EQ(spots.size(), c.placed.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_FLOAT_EQ(spots[i].bottomCentre.x, c.placed[i].x) << i;
        EXPECT_FLOAT_EQ(spots[i].bottomCentre.y, c.placed[i].y) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spots, StackTagSpotsTest,
    ::testing::Values(StackCase{"Alone", {{500, 300}}, {{500, 300}}},
                      StackCase{"SideBySide", {{500, 300}, {810, 300}}, {{500, 300}, {810, 300}}},
                      StackCase{"OnTheSameHead", {{500, 300}, {500, 300}, {500, 300}}, {{500, 300}, {500, 370}, {500, 440}}},
                      // Below the better one but overlapping: it still goes up, never over a runner.
                      StackCase{"JustBelow", {{500, 300}, {600, 260}}, {{500, 300}, {600, 370}}},
                      // Moving clear of the first lands it on the second: it moves on past both.
                      StackCase{"ChainOfThree", {{500, 300}, {500, 380}, {520, 340}}, {{500, 300}, {500, 380}, {520, 450}}}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vs
