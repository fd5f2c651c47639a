#pragma once
// A simulated point: Verlet state (position and previous position) plus mass and impulses.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace vs {

class PhysxBase : public eng::Behaviour {
public:
    static constexpr float MinMass = 1e-6f;

    eng::Transform& trans() const { return transform(); }
    eng::Vec2 position() const { return transform().position().xy(); }
    // Keeps z (depth).
    void SetPosition(eng::Vec2 p) {
        eng::Vec3 old = transform().position();
        transform().SetPosition({p.x, p.y, old.z});
    }
    float angle() const { return transform().localRotation(); }
    void SetAngle(float degrees) { transform().SetLocalRotation(degrees); }

    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass <= 0 ? MinMass : mass; }
    float invMass() const { return isKinematic ? 0 : 1 / mass_; }

    // Verlet velocity: the displacement over the last step. Setting it moves the previous position.
    eng::Vec2 velocity() const { return position() - prevPosition; }
    void SetVelocity(eng::Vec2 v) { prevPosition = position() - v; }

    bool isKinematic = false;
    eng::Vec2 prevPosition;
    eng::Vec2 acceleration;

private:
    float mass_ = 0.1f;
};

}  // namespace vs
