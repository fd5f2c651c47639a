#pragma once
// Base of the hookable scenery pieces (trees, towers, cacti, columns): the piece takes its random
// shape while it is created, so whoever spawns it can read its final size at once (the map
// creator seats snails on its sides).
#include "engine/core/behaviour.h"

namespace vs {

class BuildingRandom : public eng::Behaviour {
public:
    virtual void CreateShape() = 0;
    // Size of the shaped piece in its parent's units.
    virtual float height() const = 0;
    virtual float width() const = 0;
};

}  // namespace vs
