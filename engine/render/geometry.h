#pragma once
// Geometry handed to shaders and to the drawing context.
#include <array>

#include "engine/core/math.h"
#include "engine/render/uv_rect.h"

namespace eng {

// One corner of a triangle: position in the space of the current pass (world units for cameras,
// logical pixels with y up for the UI), texture coordinates in SDL's texture space, tint.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Four corners in order bottom-left, bottom-right, top-right, top-left (as seen unrotated).
using Quad = std::array<Vec2, 4>;

struct TexturedQuad {
    Quad corners;
    UVRect uv;
};

constexpr Quad QuadFromRect(const Rect& r) {
    return {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}};
}

inline Quad TransformQuad(const Affine2& m, const Quad& q) {
    return {m.Apply(q[0]), m.Apply(q[1]), m.Apply(q[2]), m.Apply(q[3])};
}

// Axis-aligned bounds of the four corners.
inline Rect BoundsOf(const Quad& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
