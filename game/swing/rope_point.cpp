/*
 * Advances a rope point without a stored velocity: the gap between position and prevPosition is
 * the speed, so ResetPhysx halts the point by closing it.
 */
#include "game/swing/rope_point.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "game/swing/rope.h"

namespace vs {

void RopePoint::Start() {
    SetMass(0.01f);
    rope = gameObject().GetComponentInParent<Rope>();
}

void RopePoint::ResetPhysx() {
    prevPosition = position();
    acceleration = {};
    length = DistanceToParent();
}

void RopePoint::AddForce(eng::Vec2 force, Space space) {
    if (space == Space::Self) {
        const float r = angle() * eng::kDeg2Rad;
        force = {force.x * std::cos(r) - force.y * std::sin(r), force.x * std::sin(r) + force.y * std::cos(r)};
    }
    acceleration += force * invMass();
}

void RopePoint::Move() {
    // Keeping prevPosition level means no speed builds up for when the point turns dynamic again.
    if (isKinematic) {
        prevPosition = position();
        return;
    }
    eng::Vec2 u = position() - prevPosition;
    const Rope* r = rope.get();
    if (r && r->isLinkingFlyingAnimal) u.x *= 0.75f;
    prevPosition = position();
    SetPosition(position() + u * Damping + (acceleration + Physx::Gravity) * (Physx::Time * Physx::Time));
    // A force acts for one step only.
    acceleration = {};
}

}  // namespace vs
