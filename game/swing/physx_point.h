#pragma once
// A point held at a rest distance from its parent point. Rope points and the player's body are
// points; the rope advances them and relaxes the chain in its own order.
#include "engine/core/object.h"
#include "game/flow/physx.h"
#include "game/swing/physx_base.h"

namespace vs {

class PhysxPoint : public PhysxBase {
public:
    static constexpr float Damping = 1;

    virtual void ResetPhysx() = 0;
    virtual void AddForce(eng::Vec2 force, Space space) = 0;
    virtual void Translate(eng::Vec2 v) {
        SetPosition(position() + v);
        prevPosition += v;
    }
    virtual void Move() = 0;

    eng::Ref<PhysxBase> parent;
    // Rest distance to the parent.
    float length = 0;

protected:
    float DistanceToParent() const;
};

}  // namespace vs
