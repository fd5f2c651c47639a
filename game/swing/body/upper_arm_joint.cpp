/*
 * Turns the upper arm towards a point on the rope, or swings it between targets in flight and
 * sprint. The Do calls prepare the state, Follow poses on the rope, and Constraint takes the
 * chain's bone angle.
 */
#include "game/swing/body/upper_arm_joint.h"

#include <algorithm>

#include "game/flow/math_tool.h"
#include "game/swing/player_physx.h"

namespace vs {

void UpperArmJoint::Follow() {
    const eng::Transform* reach = target.get();
    if (motion != Motion::RopeMotion || !reach) return;
    const eng::Vec2 own = position(), goal = reach->position().xy();
    const float a = MathTool::DirectionAngle(own, goal);
    SetWorldAngle((own.y < goal.y ? a : a - 90) + HangingRigOffset);
}

void UpperArmJoint::DoRopeMotion() {
    ConnectorJoint::DoRopeMotion();
    const PlayerPhysx* p = physx.get();
    target = p ? p->headTrans : eng::Ref<eng::Transform>();
}

void UpperArmJoint::DoProjectileMotion() {
    startSwaying = true;
    // The flail starts from the angle the arm has now, so leaving the rope causes no jump.
    currAngle = MathTool::LimitAngleIn180(angle());
    ConnectorJoint::DoProjectileMotion();
}

void UpperArmJoint::DoSprintMotion() {
    startSwaying = true;
    ConnectorJoint::DoSprintMotion();
}

void UpperArmJoint::Constraint(float boneAngle) {
    // The target is sampled once and held until the arm gets there, although the chain's angle
    // keeps changing.
    if (startSwaying) {
        targetAngle = LocalBoneAngle(boneAngle);
        startSwaying = false;
    }
    const float step = TurnStep();
    const float before = currAngle;
    currAngle = Towards(currAngle, targetAngle, step);
    if (currAngle >= maxAngle) {
        currAngle = maxAngle;
    } else if (currAngle <= minAngle) {
        currAngle = minAngle;
    }
    // The product is zero or negative once the step lands on the target: from 10 to a target of 12
    // it is -2 * 0 = 0. Stopping at a limit also counts as arrival, since a target beyond it can't
    // be reached.
    const bool reached = (before - targetAngle) * (currAngle - targetAngle) <= 0;
    if (reached || currAngle == maxAngle || currAngle == minAngle) startSwaying = true;
    SetAngle(currAngle);
}

}  // namespace vs
