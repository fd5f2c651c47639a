#pragma once
// A polyline widened into a strip: two edge points per centre point, with mitred joints.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct StripPoint {
    Vec2 left;  // centre + half width along the left normal
    Vec2 right;
    float distance;  // along the centre line from the first point
};

struct LineStrip {
    std::vector<StripPoint> points;
    float length = 0;
    bool empty() const { return points.size() < 2; }
};

// A mitre never reaches further than this many half widths from the centre.
inline constexpr float kMitreLimit = 2.0f;

// Rebuilds `out` from the centre line (reusing its storage). The width goes linearly from
// startWidth to endWidth along the length. Repeated points are skipped; fewer than two distinct
// points give an empty strip.
void BuildLineStrip(std::span<const Vec2> centre, float startWidth, float endWidth, LineStrip& out);

}  // namespace eng
