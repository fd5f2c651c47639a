#pragma once
// A circle of radius (local units) centred on offset. It stays round under a non-uniform scale,
// growing with the larger of the two axes.
#include "engine/physics/collider2d.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    // Negative radii count as positive.
    void SetRadius(float radius);

private:
    void BuildShape(const Affine2& toSpace, ShapeSink& sink) const override;

    float radius_ = 0.5f;
};

}  // namespace eng
