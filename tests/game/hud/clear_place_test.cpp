#include "game/hud/clear_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vs {
namespace {

constexpr eng::Rect kScreen{0, 0, 1920, 1080};
constexpr float kTagW = 300, kTagH = 70;

// A name tag standing on the point (its bottom centre).
eng::Rect TagAt(float x, float y) { return {x - kTagW / 2, y, kTagW, kTagH}; }

struct PlaceCase {
    std::string name;
    std::vector<eng::Rect> fixed;   // widgets that never move
    std::vector<eng::Rect> wanted;  // tags, best place first
    std::vector<eng::Vec2> placed;  // their bottom-left corners after placing
};

class PlaceClearTest : public ::testing::TestWithParam<PlaceCase> {};

// Placed in order, as the HUD does: each placed tag becomes an obstacle for the next.
TEST_P(PlaceClearTest, EachTagTakesTheNearestClearHeightAboveElseBelow) {
    const PlaceCase& c = GetParam();
    std::vector<eng::Rect> obstacles = c.fixed;
    ASSERT_EQ(c.wanted.size(), c.placed.size());
    for (std::size_t i = 0; i < c.wanted.size(); ++i) {
        const eng::Rect placed = PlaceClear(c.wanted[i], obstacles, kScreen);
        EXPECT_FLOAT_EQ(placed.x, c.placed[i].x) << i;
        EXPECT_FLOAT_EQ(placed.y, c.placed[i].y) << i;
        EXPECT_EQ(placed.width, c.wanted[i].width) << i;
        obstacles.push_back(placed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceClearTest,
    ::testing::Values(
        PlaceCase{"Alone", {}, {TagAt(500, 300)}, {{350, 300}}},
        PlaceCase{"SideBySide", {}, {TagAt(500, 300), TagAt(810, 300)}, {{350, 300}, {660, 300}}},
        PlaceCase{"OnTheSameHead", {}, {TagAt(500, 300), TagAt(500, 300), TagAt(500, 300)}, {{350, 300}, {350, 370}, {350, 440}}},
        // Below the better one and nearer to its bottom: it still goes up, never onto its runner.
        PlaceCase{"JustBelow", {}, {TagAt(500, 300), TagAt(600, 260)}, {{350, 300}, {450, 370}}},
        // Moving clear of the first lands it on the second: it moves on past both.
        PlaceCase{"ChainOfThree", {}, {TagAt(500, 300), TagAt(500, 380), TagAt(520, 340)}, {{350, 300}, {350, 380}, {370, 450}}},
        // The character under the head: the tag stands on top of it.
        PlaceCase{"OverTheCharacter", {{400, 100, 200, 320}}, {TagAt(500, 300)}, {{350, 420}}},
        // A bar across the top with no room above it: the tag goes down, clear of it.
        PlaceCase{"UnderTheBar", {{0, 900, 1920, 180}}, {TagAt(960, 860)}, {{810, 830}}},
        // No room above the first tag under the bar: the second goes just below it.
        PlaceCase{"StackedUnderTheBar", {{0, 900, 1920, 180}}, {TagAt(960, 830), TagAt(960, 830)}, {{810, 830}, {810, 760}}},
        // A head near the top of the screen: the tag stays on the screen.
        PlaceCase{"AtTheTopEdge", {}, {TagAt(960, 1050)}, {{810, 1010}}},
        // A head at the left edge: the tag moves in sideways.
        PlaceCase{"AtTheLeftEdge", {}, {TagAt(40, 300)}, {{0, 300}}},
        // Nowhere clear: it keeps its place rather than jump far away.
        PlaceCase{"NowhereClear", {{0, 0, 1920, 1080}}, {TagAt(500, 300)}, {{350, 300}}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vs
