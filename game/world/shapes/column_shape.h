#pragma once
// An antique column: always the same size.
#include "game/world/shapes/building_random.h"

namespace vs {

class ColumnShape : public BuildingRandom {
public:
    void CreateShape() override {}
    float height() const override { return 11.7f; }
    float width() const override { return 0.7182405f; }
};

}  // namespace vs
