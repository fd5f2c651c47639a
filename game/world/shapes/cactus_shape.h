#pragma once
// A cactus: its sliced sprite takes a random height (only the ribbed band of the trunk
// stretches), its collider follows with its foot on the ground, and the whole piece takes a random
// uniform scale.
#include "game/world/shapes/collider_sized_building.h"

namespace vs {

class CactusShape : public ColliderSizedBuilding {
public:
    // The height the sprite and collider are drawn at in the template.
    static constexpr float StandardHeight = 6.17f;

    void Awake() override { CreateShape(); }
    void CreateShape() override;
};

}  // namespace vs
