#pragma once
// A decorative stone: stretched at random in x and y within the template's ranges, its moss spots
// ("_CircleMask") stretched alike and shifted.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/world/shapes/random_shape.h"

namespace eng {
class Material;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace vs {

class StoneShape : public RandomShape {
public:
    static constexpr const char* CircleMask = "_CircleMask";

    float xMinRange = 0, xMaxRange = 0;
    float yMinRange = 0, yMaxRange = 0;
    eng::Transform* trans = nullptr;
    // The mask's texture scale as the template has it.
    eng::Vec2 initialVector{1, 1};

    void Awake() override;
    void CreateShape() override;

private:
    // The stone's own copy of its sprite's material; null without a sprite.
    eng::Material* material() const;

    eng::Ref<eng::SpriteRenderer> sprite_;
    // Every reshape starts from the template's scale, so redraws never compound.
    eng::Vec3 initialScale_{1, 1, 1};
};

}  // namespace vs
