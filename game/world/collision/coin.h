#pragma once
#include "game/world/collision/collision_element.h"

namespace vs {

class Coin : public CollisionElement {};

}  // namespace vs
