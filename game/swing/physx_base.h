#pragma once
// A simulated point: Verlet state (position and previous position) plus mass and impulses.
// The point owns its position: it is moved only through SetPosition/Translate, and its transform
// follows. Reading the point's own copy keeps the rope's relaxation loop off the transform tree.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace vs {

class PhysxBase : public eng::Behaviour {
public:
    static constexpr float MinMass = 1e-6f;

    eng::Transform& trans() const { return transform(); }
    eng::Vec2 position() const { return position_; }
    // Keeps z (depth).
    void SetPosition(eng::Vec2 p) {
        position_ = p;
        if (writeThrough_) WriteTransform();
    }
    // Gives the transform the point's position (for points that do not write through).
    void WriteTransform() { transform().SetPosition({position_.x, position_.y, depth_}); }
    // Takes the position the transform was given from outside (on creation, after placing it).
    void SyncFromTransform() {
        const eng::Vec3 p = transform().position();
        position_ = p.xy();
        depth_ = p.z;
    }
    void Awake() override { SyncFromTransform(); }
    float angle() const { return transform().localRotation(); }
    void SetAngle(float degrees) { transform().SetLocalRotation(degrees); }

    float mass() const { return mass_; }
    void SetMass(float mass) {
        mass_ = mass <= 0 ? MinMass : mass;
        inverseMass_ = 1 / mass_;
    }
    float invMass() const { return isKinematic ? 0 : inverseMass_; }

    // Verlet velocity: the displacement over the last step. Setting it moves the previous position.
    eng::Vec2 velocity() const { return position() - prevPosition; }
    void SetVelocity(eng::Vec2 v) { prevPosition = position() - v; }

    bool isKinematic = false;
    eng::Vec2 prevPosition;
    eng::Vec2 acceleration;

protected:
    // Points that only their owner reads (rope points) update their transform once per step.
    bool writeThrough_ = true;

private:
    eng::Vec2 position_;
    float depth_ = 0;
    float mass_ = 0.1f;
    float inverseMass_ = 10;
};

}  // namespace vs
