#pragma once
#include "game/world/collision/collision_element.h"

namespace vs {

class Pepper : public CollisionElement {};

}  // namespace vs
