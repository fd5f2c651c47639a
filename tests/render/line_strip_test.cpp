/*
 * Examines how a centre line becomes a strip of paired left and right edge points, each pair with
 * its distance along the line. BuildLineStrip fills a strip owned by the caller, so the tests also
 * check what happens to old contents and storage on a second build.
 */
#include "engine/render/line_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(RenderLineStripTest, WidthGoesFromStartToEnd) {
    const std::vector<Vec2> line{{0, 0}, {1, 0}, {2, 0}};
    LineStrip strip;
    BuildLineStrip(line, 0.2f, 0.6f, strip);
    ASSERT_EQ(strip.points.size(), 3u);
    EXPECT_FLOAT_EQ(strip.length, 2);
    // The width grows from 0.2 through 0.4 to 0.6, and each edge lies half of it from the centre:
    // 0.1, 0.2, 0.3. Left is +y when the line runs towards +x.
    ExpectNear(strip.points[0].left, {0, 0.1f});
    ExpectNear(strip.points[0].right, {0, -0.1f});
    ExpectNear(strip.points[1].left, {1, 0.2f});
    ExpectNear(strip.points[2].right, {2, -0.3f});
    EXPECT_FLOAT_EQ(strip.points[1].distance, 1);
}

TEST(RenderLineStripTest, RightAngleJointIsMitred) {
    const std::vector<Vec2> line{{0, 0}, {1, 0}, {1, 1}};
    LineStrip strip;
    BuildLineStrip(line, 0.2f, 0.2f, strip);
    // The outer corner of a square bend sits at the crossing of both edges.
    ExpectNear(strip.points[1].right, {1.1f, -0.1f});
    ExpectNear(strip.points[1].left, {0.9f, 0.1f});
}

TEST(RenderLineStripTest, SharpBendIsClampedToTheMitreLimit) {
    const std::vector<Vec2> line{{0, 0}, {10, 0}, {0, 0.2f}};
    LineStrip strip;
    BuildLineStrip(line, 1, 1, strip);
    const Vec2 joint{10, 0};
    // The line nearly doubles back, which would throw an unlimited mitre corner far out. 0.5 is
    // half the width.
    EXPECT_NEAR(Vec2::Distance(strip.points[1].left, joint), 0.5f * kMitreLimit, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(strip.points[1].right, joint), 0.5f * kMitreLimit, 1e-4f);
}

TEST(RenderLineStripTest, RepeatedPointsAreSkippedAndTooFewGiveNothing) {
    LineStrip strip;
    const std::vector<Vec2> repeated{{0, 0}, {0, 0}, {0, 2}, {0, 2}};
    BuildLineStrip(repeated, 1, 1, strip);
    EXPECT_EQ(strip.points.size(), 2u);
    EXPECT_FLOAT_EQ(strip.length, 2);

    // Equal points collapse into one, which has no direction. The strip still holds the previous
    // line, so the build must clear it.
    const std::vector<Vec2> single{{3, 3}, {3, 3}};
    BuildLineStrip(single, 1, 1, strip);
    EXPECT_TRUE(strip.empty());
    EXPECT_FLOAT_EQ(strip.length, 0);
}

TEST(RenderLineStripTest, RebuildingReusesStorage) {
    LineStrip strip;
    std::vector<Vec2> line{{0, 0}, {1, 0}, {2, 1}, {3, 0}};
    BuildLineStrip(line, 1, 1, strip);
    const StripPoint* storage = strip.points.data();
    line[2] = {2, -1};
    // The point count is unchanged, so a strip refilled in place keeps its buffer; a new address
    // would mean it was allocated again.
    BuildLineStrip(line, 1, 1, strip);
    EXPECT_EQ(strip.points.data(), storage);
}

}  // namespace
}  // namespace eng
