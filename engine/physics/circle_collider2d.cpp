/*
 * Hands its radius and offset over as one circle in the requested space.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/shape_sink.h"

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CircleCollider2D::BuildShape(const Affine2& toSpace, ShapeSink& sink) const {
    // The longer transformed axis wins: radius 0.5 under scale (2, 3) becomes 1.5.
    const float scale = std::max(Vec2{toSpace.a, toSpace.b}.Length(), Vec2{toSpace.c, toSpace.d}.Length());
    sink.AddCircle(toSpace.Apply(offset()), radius_ * scale);
}

}  // namespace eng
