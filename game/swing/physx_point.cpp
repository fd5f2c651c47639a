/*
 * Measures the present gap to the parent, or 0 without one.
 */
#include "game/swing/physx_point.h"

namespace vs {

float PhysxPoint::DistanceToParent() const {
    const PhysxBase* p = parent.get();
    return p ? eng::Vec2::Distance(p->position(), position()) : 0;
}

}  // namespace vs
