#pragma once
// The head nods with the swing: on the rope it leans towards its direction of movement, in flight
// and sprint it straightens again.
#include "game/swing/body/physx_joint.h"

namespace vs {

class HeadJoint : public PhysxJoint {
public:
    float maxAngle = 20;
    float minAngle = -20;
    // Degrees per frame.
    float flexibility = 1;
    float targetAngle = 0;
    float currAngle = 0;

    void Start() override;

protected:
    void Follow() override;
};

}  // namespace vs
