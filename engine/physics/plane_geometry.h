#pragma once
// Small 2D geometry helpers the physics module's files share.
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/core/math.h"

namespace eng {

inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// z of the 3D cross product: positive when b turns left of a.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area of a closed outline: positive when it winds counter-clockwise.
inline float DoubleArea(std::span<const Vec2> points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area;
}

}  // namespace eng
