/*
 * Times an opponent's stun: entering draws a duration for its level, and updates count it down
 * until the beHitEnd toggle is raised for the state graph.
 */
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_player_graph.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_player_states.h"

namespace vs {

void BeHitState::OnEnter() {
    const AIControl* owner = control();
    eng::Random* random = owner ? owner->scene().Service<eng::Random>() : nullptr;
    // Without a random source the timer is 0, so the first update already ends the stun.
    timer = random ? StunSeconds(owner->level, *random) : 0;
}

// It cannot shoot meanwhile: it falls with the knock-back of the hit.
void BeHitState::OnUpdate() {
    const AIControl* owner = control();
    if (!owner) return;
    timer -= owner->scene().time().deltaTime();
    if (timer <= 0) stateMachine()->SetToggleParameter(AIParameter::beHitEnd, true);
}

}  // namespace vs
