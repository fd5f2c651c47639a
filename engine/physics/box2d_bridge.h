#pragma once
// What the physics module's own files share about Box2D: conversions and the links from Box2D
// objects back to the components that made them.
#include <box2d/box2d.h>

#include "engine/core/math.h"
#include "engine/physics/plane_geometry.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Every fixture belongs to a collider; bodies of rigid bodies and joints carry theirs.
inline Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}
// Null for a collider's own static body and for the ground.
inline Rigidbody2D* RigidbodyOf(b2Body& body) { return reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer); }
inline HingeJoint2D& HingeOf(b2Joint& joint) { return *reinterpret_cast<HingeJoint2D*>(joint.GetUserData().pointer); }

// Calls visit(b2Fixture&) for each fixture whose broad-phase box overlaps box.
template <class Visit>
void ForEachFixtureIn(const b2World& world, const b2AABB& box, Visit&& visit) {
    struct Callback final : b2QueryCallback {
        explicit Callback(Visit& v) : visit(v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    };
    Callback callback(visit);
    world.QueryAABB(&callback, box);
}

}  // namespace eng
