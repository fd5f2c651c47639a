#pragma once
#include "game/world/collision/collision_element.h"

namespace vs {

class Bullet : public CollisionElement {};

}  // namespace vs
