#pragma once
// Read a collider's pieces as plain geometry, without Box2D: the box around them, and whether
// they contain a point.
#include "engine/physics/bounds2d.h"
#include "engine/physics/shape_sink.h"

namespace eng {

class BoundsSink final : public ShapeSink {
public:
    bool empty() const { return !any_; }
    Bounds2D bounds() const { return Bounds2D::FromMinMax(min_, max_); }

private:
    void Polygon(std::span<const Vec2> points) override;
    void Circle(Vec2 center, float radius) override;
    void Include(Vec2 low, Vec2 high);

    Vec2 min_;
    Vec2 max_;
    bool any_ = false;
};

class PointSink final : public ShapeSink {
public:
    explicit PointSink(Vec2 point) : point_(point) {}
    bool inside() const { return inside_; }

private:
    void Polygon(std::span<const Vec2> points) override;
    void Circle(Vec2 center, float radius) override;

    Vec2 point_;
    bool inside_ = false;
};

}  // namespace eng
