#pragma once
// A piece whose size is its box collider's size times its own local scale (towers, cacti,
// pillars): the collider is kept to the piece's outline as it is shaped.
#include "game/world/shapes/building_random.h"

namespace vs {

class ColliderSizedBuilding : public BuildingRandom {
public:
    float height() const override;
    float width() const override;
};

}  // namespace vs
