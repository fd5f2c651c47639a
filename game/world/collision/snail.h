#pragma once
#include "game/world/collision/collision_element.h"

namespace vs {

class Snail : public CollisionElement {};

}  // namespace vs
