#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_physx.h"
#include "game/ai/ai_player_graph.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_player_states.h"
#include "game/ai/ai_rope.h"
#include "game/flow/math_tool.h"

namespace vs {

bool RopeState::ReachedRelease(const ReleasePoint& point, float angle, bool isClockwise, bool aheadOfAnchor,
                               int cycleNumber, float squaredSpeed) {
    if (isClockwise || !aheadOfAnchor || std::fabs(angle - point.nextAngle) >= AngleTolerance) return false;
    return cycleNumber > point.nextCycle || squaredSpeed > point.nextVelocity;
}

void RopeState::OnEnter() {
    LogDiagnostic(kRopeLog.enter);
    ChooseNextRelease();
}

void RopeState::ChooseNextRelease() {
    const AIControl* owner = control();
    eng::Random* random = owner ? owner->scene().Service<eng::Random>() : nullptr;
    if (!random) return;
    const ReleasePoint point = ChooseReleasePoint(owner->level, *random);
    nextCycle = point.nextCycle;
    nextAngle = point.nextAngle;
    nextVelocity = point.nextVelocity;
}

void RopeState::OnUpdate() {
    const AIControl* owner = control();
    const AIPhysx* body = owner ? owner->physx.get() : nullptr;
    const AIRope* rope = owner ? owner->aiRope() : nullptr;
    if (!body || !rope) return;
    // The rope let go by itself (an animal that carried it far enough): fly on.
    if (!rope->isConnecting) {
        stateMachine()->SetToggleParameter(AIParameter::breakRope, true);
        return;
    }
    const float angle = MathTool::RelativeVerticalAngle(body->position(), body->origin());
    const float squaredSpeed = body->velocity().SqrLength();
    const bool ahead = body->position().x > body->origin().x;
    if (!ReachedRelease({nextCycle, nextAngle, nextVelocity}, angle, body->isClockwise, ahead, body->cycleNumber,
                        squaredSpeed)) {
        return;
    }
    stateMachine()->SetToggleParameter(AIParameter::breakRope, true);
    ChooseNextRelease();
}

}  // namespace vs
