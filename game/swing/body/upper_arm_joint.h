#pragma once
// The upper arm: on the rope it reaches for the grip on the rope; in flight and sprint it flails,
// picking a new target from its chain each time it reaches the last one.
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/swing/body/connector_joint.h"

namespace vs {

class UpperArmJoint : public ConnectorJoint {
public:
    // The formula of the reach counts from +x; our arms are drawn hanging down.
    static constexpr float HangingRigOffset = 90;

    eng::Ref<eng::Transform> target;
    bool startSwaying = false;

    void DoProjectileMotion() override;
    void DoRopeMotion() override;
    void DoSprintMotion() override;
    void Constraint(float boneAngle) override;

protected:
    void Follow() override;
};

}  // namespace vs
