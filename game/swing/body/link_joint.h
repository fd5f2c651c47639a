#pragma once
// A limb without posing of its own: it rides along and becomes a rag-doll piece on death.
#include "game/swing/body/physx_joint.h"

namespace vs {

class LinkJoint : public PhysxJoint {
public:
    void Awake() override {
        PhysxJoint::Awake();
        SetMass(0.1f);
    }
};

}  // namespace vs
