/*
 * Holds what an opponent's states share: their names, outgoing edges and access to the machine and
 * its controller.
 */
#include "game/ai/ai_player_state.h"

#include "engine/core/log.h"
#include "game/ai/ai_player_state_machine.h"

namespace vs {

// Runs twice for each state of the graph, first from AddState and then with the real edges, and
// replaces all earlier values.
void AIPlayerState::Init(AIPlayerStateMachine* stateMachine, std::string tag, std::string name,
                         Transitions transitions) {
    stateMachine_ = stateMachine;
    tag_ = std::move(tag);
    name_ = std::move(name);
    transitions_ = std::move(transitions);
}

void AIPlayerState::CheckTransition() {
    if (transitions_.empty() || !stateMachine_) return;
    // When no edge is chosen the state simply stays. Otherwise SetCurrentState runs this state's
    // OnExit before the call returns.
    if (ITransition* chosen = ChooseTransition(transitions_)) stateMachine_->SetCurrentState(chosen->toState());
}

AIControl* AIPlayerState::control() const {
    return stateMachine_ ? stateMachine_->control.get() : nullptr;
}

void AIPlayerState::LogDiagnostic(const char* line) const {
    if (stateMachine_ && stateMachine_->diagnosticLog) eng::Log::Info(line);
}

}  // namespace vs
