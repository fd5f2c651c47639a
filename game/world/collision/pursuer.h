#pragma once
#include "game/world/collision/collision_element.h"

namespace vs {

class Pursuer : public CollisionElement {};

}  // namespace vs
