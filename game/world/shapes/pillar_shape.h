#pragma once
// A cavern pillar runs from the floor to the ceiling, so it takes no random shape; its collider
// (and so its reported size) fits under the ceiling.
#include "game/world/shapes/collider_sized_building.h"

namespace vs {

class PillarShape final : public ColliderSizedBuilding {
public:
    void CreateShape() override {}
};

}  // namespace vs
