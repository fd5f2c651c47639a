/*
 * Checks the meshes built for filled and sliced images, and the rectangle fitted to an aspect
 * ratio. Fill results are measured rather than compared vertex by vertex: the covered area gives
 * the amount and the vertex bounds give the side it grows from, so the way a shape is cut into
 * triangles may change freely.
 */
#include "engine/ui/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

// Adds half the absolute cross product of each index triple, so winding does not matter. Triangles
// that overlap count twice, which would push the share above the expected value.
float CoveredArea(const UIMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Needs at least one vertex, as it starts from the first. It looks at all vertices, including
// those no index uses.
Rect VertexBounds(const UIMesh& mesh) {
    Vec2 lo = mesh.vertices.front().position, hi = lo;
    for (const Vertex& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct FillCase {
    const char* name;
    FillSettings fill;
    float coveredShare;
    Rect bounds;  // of the covered part, as shares of the rectangle
};

// Bounds are shares measured from the lower left corner. A quarter from the right starts at 1 -
// 0.25 = 0.75; a clockwise quarter from the bottom sweeps the lower left quadrant, and from the
// top the upper right one.
const FillCase kFillCases[] = {
    {"horizontal half from the left", {FillMethod::Horizontal, 0, 0.5f}, 0.5f, {0, 0, 0.5f, 1}},
    {"horizontal quarter from the right", {FillMethod::Horizontal, 1, 0.25f}, 0.25f, {0.75f, 0, 0.25f, 1}},
    {"vertical from the bottom", {FillMethod::Vertical, 0, 0.3f}, 0.3f, {0, 0, 1, 0.3f}},
    {"vertical from the top", {FillMethod::Vertical, 1, 0.5f}, 0.5f, {0, 0.5f, 1, 0.5f}},
    {"radial quarter clockwise from the bottom", {FillMethod::Radial360, 0, 0.25f, true}, 0.25f, {0, 0, 0.5f, 0.5f}},
    {"radial half clockwise from the bottom", {FillMethod::Radial360, 0, 0.5f, true}, 0.5f, {0, 0, 0.5f, 1}},
    {"radial half anticlockwise from the bottom", {FillMethod::Radial360, 0, 0.5f, false}, 0.5f, {0.5f, 0, 0.5f, 1}},
    {"radial quarter clockwise from the top", {FillMethod::Radial360, 2, 0.25f, true}, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
    {"radial three quarters", {FillMethod::Radial360, 1, 0.75f, true}, 0.75f, {0, 0, 1, 1}},
    {"radial full", {FillMethod::Radial360, 0, 1}, 1, {0, 0, 1, 1}},
    {"amount above one is full", {FillMethod::Horizontal, 0, 3}, 1, {0, 0, 1, 1}},
};

TEST(UIImageFill, AmountRevealsThatShareFromTheOrigin) {
    // Neither square nor placed at the origin, so swapped axes or a forgotten offset would show.
    const Rect rect{-100, -50, 200, 100};
    for (const FillCase& c : kFillCases) {
        UIMesh mesh;
        BuildFilledGeometry(mesh, rect, UVRect{}, c.fill, Color::White());
        EXPECT_NEAR(CoveredArea(mesh) / (rect.width * rect.height), c.coveredShare, 1e-4f) << c.name;
        const Rect b = VertexBounds(mesh);
        EXPECT_NEAR((b.x - rect.x) / rect.width, c.bounds.x, 1e-4f) << c.name;
        EXPECT_NEAR((b.y - rect.y) / rect.height, c.bounds.y, 1e-4f) << c.name;
        EXPECT_NEAR(b.width / rect.width, c.bounds.width, 1e-4f) << c.name;
        EXPECT_NEAR(b.height / rect.height, c.bounds.height, 1e-4f) << c.name;
    }
}

TEST(UIImageFill, EmptyFillDrawsNothingAndTextureFollowsTheCut) {
    UIMesh mesh;
    BuildFilledGeometry(mesh, {0, 0, 10, 10}, UVRect{}, {FillMethod::Horizontal, 0, 0}, Color::White());
    EXPECT_TRUE(mesh.indices.empty());
    // The v range runs from 1 down to 0. Filling half the width must cut u from 1 to 0.5 and leave
    // v reversed as it was.
    BuildFilledGeometry(mesh, {0, 0, 10, 10}, UVRect{0, 1, 1, 0}, {FillMethod::Horizontal, 0, 0.5f}, Color::White());
    ASSERT_EQ(mesh.quads.size(), 1u);
    EXPECT_EQ(mesh.quads[0].uv, (UVRect{0, 1, 0.5f, 0}));
}

TEST(UIImageSlice, CornersKeepTheirSizeWhileTheMiddleStretches) {
    UIMesh mesh;
    BuildSlicedGeometry(mesh, {0, 0, 300, 100}, {20, 20, 20, 20}, UVRect{}, {0.25f, 0.25f, 0.25f, 0.25f},
                        Color::White());
    ASSERT_EQ(mesh.quads.size(), 9u);
    const Rect corner = BoundsOf(mesh.quads.front().corners);
    EXPECT_EQ(corner, (Rect{0, 0, 20, 20}));
    // Quad 4 is the middle of the nine: 300 - 20 - 20 = 260 wide and 100 - 20 - 20 = 60 high.
    const Rect centre = BoundsOf(mesh.quads[4].corners);
    EXPECT_EQ(centre, (Rect{20, 20, 260, 60}));
}

TEST(UIImageAspect, FitsInsideAndSitsByThePivot) {
    // The ratio is width over height, and the pivot shares out the spare room. Here a 100 wide
    // square leaves 100 spare, half of it on the left; in the last case 100 / 2 = 50 high leaves
    // 150, all of it below.
    EXPECT_EQ(FitAspect({0, 0, 200, 100}, {0.5f, 0.5f}, 1), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(FitAspect({0, 0, 200, 100}, {0, 0}, 1), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(FitAspect({0, 0, 100, 200}, {1, 1}, 2), (Rect{0, 150, 100, 50}));
}

}  // namespace
}  // namespace eng
