#pragma once
// Base of the world objects that react to contact instead of holding a rope. A runner's contact
// handler looks the element up on the collider it touched and branches on its class.
#include <memory>

#include "engine/core/behaviour.h"

namespace eng {
class Template;
}

namespace vs {

class CollisionElement : public eng::Behaviour {
public:
    // Spawned on contact, when set.
    std::shared_ptr<eng::Template> effect;
};

}  // namespace vs
