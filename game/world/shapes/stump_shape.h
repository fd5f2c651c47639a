#pragma once
// A decorative tree stump: a random uniform size within the template's range, mirrored on a coin
// flip, its bark speckles shifted up or down.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/world/shapes/random_shape.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace vs {

class StumpShape : public RandomShape {
public:
    static constexpr const char* SpeckleMask = "_SpeckleMask";

    eng::Ref<eng::SpriteRenderer> treeStump;
    float minScale = 0, maxScale = 0;
    eng::Transform* trans = nullptr;

    void Awake() override;
    void CreateShape() override;

private:
    // Every reshape starts from the template's scale, so redraws never compound.
    eng::Vec3 initialScale_{1, 1, 1};
};

}  // namespace vs
