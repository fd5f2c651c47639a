/*
 * Runs an opponent's swing. Entering draws a release point for its level into nextCycle, nextAngle
 * and nextVelocity; each update samples the body against that point and raises breakRope when the
 * release rule passes or the rope is no longer connected.
 */
#include <cmath>

#include "engine/core/check.h"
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

bool RopeState::ReachedRelease(const ReleasePoint& point, const SwingSample& swing) {
    // The angle window excludes its edges: with nextAngle 0.80, an angle of 0.84 is close enough
    // and 0.86 is not.
    if (swing.isClockwise || !swing.aheadOfAnchor || !swing.movingForward ||
        std::fabs(swing.angle - point.nextAngle) >= AngleTolerance) {
        return false;
    }
    // Past the chosen cycle speed no longer matters, so a slow swing is still let go: with
    // nextCycle 2, cycle 3 passes at any speed, while cycle 2 must be fast enough.
    return swing.cycleNumber > point.nextCycle || swing.squaredSpeed > point.nextVelocity;
}

void RopeState::OnEnter() {
    LogDiagnostic(kRopeLog.enter);
    ChooseNextRelease();
}

void RopeState::ChooseNextRelease() {
    const AIControl* owner = control();
    if (!owner) return;
    eng::Random* random = owner->scene().Service<eng::Random>();
    // Without a random source the previous release point stays in force.
    if (!VS_CHECK(random)) return;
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
    const SwingSample swing{MathTool::RelativeVerticalAngle(body->position(), body->origin()),
                            body->isClockwise,
                            body->position().x > body->origin().x,
                            body->velocity().x > 0,
                            body->cycleNumber,
                            body->velocity().SqrLength()};
    if (!ReachedRelease({nextCycle, nextAngle, nextVelocity}, swing)) return;
    stateMachine()->SetToggleParameter(AIParameter::breakRope, true);
    ChooseNextRelease();
}

}  // namespace vs
