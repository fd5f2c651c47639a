#pragma once
// Receives the convex pieces a collider's shape is made of, in whatever space the collider was
// asked to describe it (Box2D fixtures, world bounds, point tests all read the same description).
#include <cstddef>
#include <span>

#include "engine/core/math.h"

namespace eng {

class ShapeSink {
public:
    // Box2D's limit on the points of one convex piece.
    static constexpr std::size_t kMaxPolygonPoints = 8;
    // Pieces with an edge shorter than this (or no area) cannot be simulated and are dropped.
    static constexpr float kMinEdge = 0.005f;

    // A convex polygon of 3 to kMaxPolygonPoints points, in either winding.
    void AddPolygon(std::span<const Vec2> points);
    void AddCircle(Vec2 center, float radius);

protected:
    ShapeSink() = default;
    ShapeSink(const ShapeSink&) = default;
    ShapeSink& operator=(const ShapeSink&) = default;
    ~ShapeSink() = default;

    virtual void Polygon(std::span<const Vec2> points) = 0;
    virtual void Circle(Vec2 center, float radius) = 0;
};

}  // namespace eng
