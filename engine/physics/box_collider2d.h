#pragma once
// A rectangle of size (local units, before the object's scale) centred on offset.
#include "engine/physics/collider2d.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    // Negative extents count as positive.
    void SetSize(Vec2 size);

private:
    void BuildShape(const Affine2& toSpace, ShapeSink& sink) const override;

    Vec2 size_{1, 1};
};

}  // namespace eng
