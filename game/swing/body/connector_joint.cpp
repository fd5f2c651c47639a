/*
 * Turns a limb towards the angle its chain passes to Constraint: the angle is made local, clamped,
 * offset and approached by at most one step. The end of a sprint sets a flag that makes the next
 * Constraint skip the gradual turn.
 */
#include "game/swing/body/connector_joint.h"

#include <algorithm>
#include <cmath>

#include "game/flow/math_tool.h"
#include "game/swing/body/player_joint.h"

namespace vs {

void ConnectorJoint::Start() {
    PhysxJoint::Start();
    currAngle = angleCorrect;
    minAngle = MathTool::LimitAngleIn180(minAngle);
    // A limit of 180 would fold to -180; std::clamp needs minAngle to stay at or below maxAngle.
    maxAngle = MathTool::LimitAngleIn180(maxAngle);
    Subscribe();
}

void ConnectorJoint::Subscribe() {
    PlayerJoint* owner = body();
    eng::Event<>* ended = owner ? owner->SprintEndEvent() : nullptr;
    if (ended) sprintEndSubscription_ = ended->Listen([this] { OnSprintEnd(); });
}

void ConnectorJoint::OnDestroy() { sprintEndSubscription_.Reset(); }

float ConnectorJoint::LocalBoneAngle(float boneAngle) const {
    const float local = MathTool::LimitAngleIn180(boneAngle - ParentWorldAngle());
    // Folded again because negating -180 gives 180, which is outside the range.
    return reverseMotion ? MathTool::LimitAngleIn180(-local) : local;
}

float ConnectorJoint::TurnStep() const { return flexibility * BodyVelocity().Length() * 10; }

void ConnectorJoint::Constraint(float boneAngle) {
    // The offset comes after the clamp and may pass the limits: local 50 with limits of -30 to 30
    // and a correction of 10 gives 40.
    targetAngle = std::clamp(LocalBoneAngle(boneAngle), minAngle, maxAngle) + angleCorrect;
    if (sprintEnd) {
        currAngle = targetAngle;
        sprintEnd = false;
    } else {
        currAngle = Towards(currAngle, targetAngle, TurnStep());
    }
    SetAngle(currAngle);
}

}  // namespace vs
