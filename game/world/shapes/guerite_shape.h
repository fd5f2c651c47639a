#pragma once
// A guerite (watch tower): a random number of storeys stacked on its base. The storeys are one
// sprite that grows by a storey's height each and repeats its picture once per storey (through its
// material's "_MainTex" tiling); the collider grows with it and `roof` rises on top.
#include "engine/core/object.h"
#include "game/world/shapes/collider_sized_building.h"

namespace eng {
class Transform;
}

namespace vs {

class GueriteShape : public ColliderSizedBuilding {
public:
    static constexpr float StoreyHeight = 1.5f;

    eng::Ref<eng::Transform> roof;

    void Awake() override { CreateShape(); }
    void CreateShape() override;
};

}  // namespace vs
