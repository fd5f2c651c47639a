#pragma once
// A limb posed by a limb chain: it turns towards the direction of its bone in the chain, within
// its angle limits, at a speed that grows with the body's speed.
#include "engine/core/event.h"
#include "game/swing/body/physx_joint.h"

namespace vs {

class ConnectorJoint : public PhysxJoint {
public:
    // Folded into [-180, 180) before the first frame.
    float minAngle = -180;
    float maxAngle = 179;
    // Added to the clamped target: the limb's rest bend.
    float angleCorrect = 0;
    float flexibility = 1;
    // Follow the mirror image of the chain's turn.
    bool reverseMotion = false;
    // Set when a sprint ended: the next pose jumps straight to its target.
    bool sprintEnd = false;
    float currAngle = 0;
    float targetAngle = 0;

    void Start() override;
    void OnDestroy() override;
    virtual void OnSprintEnd() { sprintEnd = true; }
    // `boneAngle`: the world angle that turns (0, 1) onto the direction from the limb's far end
    // back to its pivot, as the chain sees it.
    virtual void Constraint(float boneAngle);

protected:
    // The bone's angle against the limb's parent, folded into [-180, 180).
    float LocalBoneAngle(float boneAngle) const;
    // Degrees the limb may turn in this step.
    float TurnStep() const;
    void Subscribe();

private:
    eng::Subscription sprintEndSubscription_;
};

}  // namespace vs
