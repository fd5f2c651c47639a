/*
 * Passes on to Polygon and Circle just the finite pieces that are large enough, and silently drops
 * the others.
 */
#include "engine/physics/shape_sink.h"

#include <cmath>

#include "engine/physics/plane_geometry.h"

namespace eng {

void ShapeSink::AddPolygon(std::span<const Vec2> points) {
    if (points.size() < 3 || points.size() > kMaxPolygonPoints) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // b needs no finite check of its own: it is a in another turn, as the last index wraps to
        // 0.
        if (!IsFinite(a) || (b - a).SqrLength() < kMinEdge * kMinEdge) return;
    }
    if (std::fabs(DoubleArea(points)) < 2 * kMinEdge * kMinEdge) return;
    Polygon(points);
}

void ShapeSink::AddCircle(Vec2 center, float radius) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < kMinEdge * 0.5f) return;
    Circle(center, radius);
}

}  // namespace eng
