#include "engine/physics/shape_sink.h"

#include <cmath>

namespace eng {
namespace {

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void ShapeSink::AddPolygon(std::span<const Vec2> points) {
    if (points.size() < 3 || points.size() > kMaxPolygonPoints) return;
    float doubleArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        if (!IsFinite(a) || (b - a).SqrLength() < kMinEdge * kMinEdge) return;
        doubleArea += Cross(a, b);
    }
    if (std::fabs(doubleArea) < 2 * kMinEdge * kMinEdge) return;
    Polygon(points);
}

void ShapeSink::AddCircle(Vec2 center, float radius) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < kMinEdge * 0.5f) return;
    Circle(center, radius);
}

}  // namespace eng
