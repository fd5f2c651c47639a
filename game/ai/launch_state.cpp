/*
 * Polls the opponent's rope on each update and raises the connecting toggle once the rope reports
 * that it is connected.
 */
#include "game/ai/ai_control.h"
#include "game/ai/ai_player_graph.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_player_states.h"
#include "game/ai/ai_rope.h"

namespace vs {

void LaunchState::OnUpdate() {
    const AIControl* owner = control();
    const AIRope* rope = owner ? owner->aiRope() : nullptr;
    if (rope && rope->isConnecting) stateMachine()->SetToggleParameter(AIParameter::connecting, true);
}

}  // namespace vs
