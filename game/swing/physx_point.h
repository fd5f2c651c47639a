#pragma once
// A point held at a rest distance from its parent point. Rope points and the player's body are
// points; the rope advances and relaxes them in its own order.
#include "engine/core/object.h"
#include "game/flow/physx.h"
#include "game/swing/physx_base.h"

namespace vs {

class PhysxPoint : public PhysxBase {
public:
    static constexpr float MinDistance = 1e-6f;
    static constexpr float Damping = 1;
    static constexpr eng::Vec2 DefaultDirection{0, 1};

    virtual void ResetPhysx() = 0;
    virtual void AddForce(eng::Vec2 force, Space space) = 0;
    virtual void Translate(eng::Vec2 v) {
        SetPosition(position() + v);
        prevPosition += v;
    }
    virtual void Move() = 0;
    // One relaxation of the distance to the parent; returns the squared error before correction.
    virtual float Constraints() { return SolveDistance(); }

    eng::Ref<PhysxBase> parent;
    float length = 0;
    // Direction from this point to its parent used by the last relaxation.
    eng::Vec2 direction = DefaultDirection;

protected:
    float SolveDistance();
    float DistanceToParent() const;
};

}  // namespace vs
