#include "engine/core/scene.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_physx.h"
#include "game/ai/ai_player_graph.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_player_states.h"
#include "game/ai/ai_rope.h"
#include "game/flow/world_queries.h"

namespace vs {
namespace {

// A ray's hit lies on the collider's edge, where a point query may miss it: aim a hair inside.
eng::Vec2 Inside(const WorldHit& hit, float direction) {
    return hit.point + eng::Vec2{direction * 0.01f, 0};
}

}  // namespace

ProjectileState::ProjectileState() : linkableMask(LinkableMask()) {}

void ProjectileState::OnEnter() {
    LogDiagnostic(kProjectileLog.enter);
    AIControl* owner = control();
    AIPhysx* body = owner ? owner->physx.get() : nullptr;
    if (!body) return;
    AIRope* rope = owner->aiRope();
    if (rope && (rope->isConnecting || rope->isLaunching)) {
        rope->BreakAndProjectile();
    } else {
        body->DoProjectileMotion();
    }
}

// Shoots only while falling: forward at the first target within reach that is nearer than the
// ground, backward only as a last resort close to the ground.
void ProjectileState::OnUpdate() {
    AIControl* owner = control();
    const AIPhysx* body = owner ? owner->physx.get() : nullptr;
    if (!body || owner->isTouchPursuer || body->velocity().y > 0) return;
    const float reach = SearchReach(owner->level);
    const float ground = owner->groundDistance();
    const eng::Vec2 eye = body->position() + eng::Vec2{0, 1};
    const eng::Scene& scene = owner->scene();
    bool shot = false;
    const WorldHit ahead = CastRay(scene, eye, {1, 0}, reach, linkableMask);
    if (ahead && ahead.distance < ground && ahead.distance > MinTargetDistance) shot = owner->Launch(Inside(ahead, 1));
    if (!shot && ground < BackwardSearchHeight) {
        const WorldHit behind = CastRay(scene, eye, {-1, 0}, reach, linkableMask);
        if (behind && behind.distance < 0.75f * ground) shot = owner->Launch(Inside(behind, -1));
    }
    if (shot) stateMachine()->SetToggleParameter(AIParameter::launch, true);
}

}  // namespace vs
