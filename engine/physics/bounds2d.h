#pragma once
// A world-space axis-aligned box (what Collider2D::bounds() reports): a Rect with corner, centre
// and size helpers.
#include "engine/core/math.h"

namespace eng {

struct Bounds2D : Rect {
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }

    static constexpr Bounds2D FromMinMax(Vec2 min, Vec2 max) {
        return {{min.x, min.y, max.x - min.x, max.y - min.y}};
    }
};

}  // namespace eng
