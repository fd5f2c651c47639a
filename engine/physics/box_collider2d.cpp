/*
 * Turns size and offset into four corners, which BuildShape hands over as one polygon. Size (2, 4)
 * at offset (1, 0) spans (0, -2) to (2, 2) before toSpace applies.
 */
#include "engine/physics/box_collider2d.h"

#include <array>
#include <cmath>

#include "engine/physics/shape_sink.h"

namespace eng {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void BoxCollider2D::BuildShape(const Affine2& toSpace, ShapeSink& sink) const {
    const Vec2 c = offset(), h = size_ * 0.5f;
    const std::array<Vec2, 4> corners = {toSpace.Apply(c + Vec2{-h.x, -h.y}), toSpace.Apply(c + Vec2{h.x, -h.y}),
                                         toSpace.Apply(c + Vec2{h.x, h.y}), toSpace.Apply(c + Vec2{-h.x, h.y})};
    sink.AddPolygon(corners);
}

}  // namespace eng
