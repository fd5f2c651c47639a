#pragma once
// A closed outline of points in the object's local space (shifted by offset), in either winding.
//
// A convex outline of up to 8 points is one piece. Any other outline is cut into a fan of
// triangles from its first point, which is right for every outline whose first point sees all of
// it (convex ones, and concave ones that are star-shaped around that point); other concave
// outlines must be split into several colliders.
#include <span>
#include <vector>

#include "engine/physics/collider2d.h"

namespace eng {

class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    // Fewer than three points make no shape.
    void SetPoints(std::span<const Vec2> points);

private:
    void BuildShape(const Affine2& toSpace, ShapeSink& sink) const override;

    std::vector<Vec2> points_;
};

}  // namespace eng
