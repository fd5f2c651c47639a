/*
 * Applies the layer rules to solid contacts and, when Box2D destroys joints or fixtures along with
 * their body, tells the components that own them to forget them.
 */
#include "engine/physics/world_callbacks.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/layer_collision_matrix.h"

namespace eng {

bool WorldCallbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    return !layers_.Ignores(ColliderOf(*a).layer(), ColliderOf(*b).layer());
}

void WorldCallbacks::SayGoodbye(b2Joint* joint) { HingeOf(*joint).ForgetJoint(); }

void WorldCallbacks::SayGoodbye(b2Fixture* fixture) { ColliderOf(*fixture).ForgetShapes(); }

}  // namespace eng
