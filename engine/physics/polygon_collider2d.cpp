/*
 * Turns an outline of points into convex pieces for a ShapeSink. Setting the points reserves room
 * and flags the change; building then emits one polygon for a small convex outline and a triangle
 * fan for the others.
 */
#include "engine/physics/polygon_collider2d.h"

#include <array>
#include <cmath>

#include "engine/physics/plane_geometry.h"
#include "engine/physics/shape_sink.h"

namespace eng {
namespace {

// Every turn goes the same way and the outline winds around once (a pentagram turns one way too).
bool IsConvex(std::span<const Vec2> points) {
    const std::size_t n = points.size();
    float turning = 0;
    int direction = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 in = points[(i + 1) % n] - points[i];
        const Vec2 out = points[(i + 2) % n] - points[(i + 1) % n];
        const float cross = Cross(in, out);
        // Collinear or repeated points give a cross product of 0 and have no say in the direction.
        const int turn = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (turn != 0 && direction != 0 && turn != direction) return false;
        if (turn != 0) direction = turn;
        // Adds the signed turning angle. A square sums to 4 * 90 = 360 degrees and passes; a
        // pentagram sums to 5 * 144 = 720 and fails.
        turning += std::atan2(cross, Vec2::Dot(in, out));
    }
    return std::fabs(std::fabs(turning) - 2 * kPi) < 1e-3f;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    // At most a fan of triangles.
    if (points.size() > 3) ReserveShapePieces(points.size() - 2);
    ShapeChanged();
}

void PolygonCollider2D::BuildShape(const Affine2& toSpace, ShapeSink& sink) const {
    const std::size_t n = points_.size();
    if (n < 3) return;
    auto place = [&](std::size_t i) { return toSpace.Apply(points_[i] + offset()); };
    if (n <= ShapeSink::kMaxPolygonPoints && IsConvex(points_)) {
        std::array<Vec2, ShapeSink::kMaxPolygonPoints> placed;
        for (std::size_t i = 0; i < n; ++i) placed[i] = place(i);
        sink.AddPolygon(std::span<const Vec2>(placed.data(), n));
        return;
    }
    const Vec2 first = place(0);
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, the n - 2 pieces SetPoints reserves
    // for.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const std::array<Vec2, 3> triangle = {first, place(i), place(i + 1)};
        sink.AddPolygon(triangle);
    }
}

}  // namespace eng
