/*
 * Two sinks that collect an answer while BuildShape feeds them pieces: one grows a box around
 * them, the other notes whether one of them holds the point.
 */
#include "engine/physics/geometry_sinks.h"

#include <algorithm>

#include "engine/physics/plane_geometry.h"

namespace eng {

void BoundsSink::Polygon(std::span<const Vec2> points) {
    for (Vec2 p : points) Include(p, p);
}

void BoundsSink::Circle(Vec2 center, float radius) { Include(center - Vec2{radius, radius}, center + Vec2{radius, radius}); }

void BoundsSink::Include(Vec2 low, Vec2 high) {
    // The first piece seeds the box; otherwise the origin would be included.
    min_ = any_ ? Vec2{std::min(min_.x, low.x), std::min(min_.y, low.y)} : low;
    max_ = any_ ? Vec2{std::max(max_.x, high.x), std::max(max_.y, high.y)} : high;
    any_ = true;
}

void PointSink::Polygon(std::span<const Vec2> points) {
    // The sign lets corners run either way round. A point on an edge gives a cross product of 0
    // and counts as inside.
    const float winding = DoubleArea(points) > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        if (Cross(b - a, point_ - a) * winding < 0) return;
    }
    inside_ = true;
}

void PointSink::Circle(Vec2 center, float radius) {
    if ((point_ - center).SqrLength() <= radius * radius) inside_ = true;
}

}  // namespace eng
