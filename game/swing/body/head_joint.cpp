/*
 * Turns the head by at most flexibility per call, towards zero in flight and sprint and towards an
 * accumulated, clamped lean on the rope. In other motions it keeps its angle.
 */
#include "game/swing/body/head_joint.h"

#include <algorithm>

#include "game/flow/math_tool.h"
#include "game/swing/player_physx.h"

namespace vs {
void HeadJoint::Start() {
    PhysxJoint::Start();
    maxAngle = MathTool::LimitAngleIn180(maxAngle);
    minAngle = MathTool::LimitAngleIn180(minAngle);
}

void HeadJoint::Follow() {
    if (motion == Motion::ProjectileMotion || motion == Motion::SprintMotion) {
        currAngle = Towards(currAngle, 0, flexibility);
    } else if (motion == Motion::RopeMotion) {
        const float a = MathTool::RelativeVerticalAngle(position(), prevPosition);
        const PlayerPhysx* p = physx.get();
        const float sense = p && p->isClockwise ? -1.0f : 1.0f;
        // Adds this step's turn in degrees, negative when clockwise: 0.0314 becomes 1.8. The sum
        // survives a flight, so the next rope continues from it.
        targetAngle = std::clamp(targetAngle + sense * a / 3.14f * 180, minAngle, maxAngle);
        currAngle = Towards(currAngle, targetAngle, flexibility);
    } else {
        return;
    }
    SetAngle(currAngle);
}

}  // namespace vs
