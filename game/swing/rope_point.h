#pragma once
// One point of the rope's chain: plain Verlet with gravity once, relaxed towards its parent.
#include "engine/core/object.h"
#include "game/swing/physx_point.h"

namespace vs {

class Rope;

class RopePoint : public PhysxPoint {
public:
    RopePoint() { writeThrough_ = false; }
    eng::Ref<Rope> rope;

    void ResetPhysx() override;
    void AddForce(eng::Vec2 force, Space space) override;
    void Move() override;

    void Start() override;
};

}  // namespace vs
