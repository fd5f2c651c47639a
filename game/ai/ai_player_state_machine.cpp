/*
 * Drives an opponent's graph one step per frame. Awake links machine and controller, builds the
 * graph and enters its default state; Update then lets any-state transitions go first and the
 * current state's own edges last, so the state can change twice in one frame.
 */
#include "game/ai/ai_player_state_machine.h"

#include "engine/core/game_object.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_player_graph.h"

namespace vs {

void AIPlayerStateMachine::Awake() {
    control = gameObject().GetComponent<AIControl>();
    if (AIControl* owner = control.get()) owner->fsm = this;
    BuildAIPlayerGraph(*this);
    // Has to follow the build, which is what sets defaultState_.
    SetCurrentState(defaultState_);
}

void AIPlayerStateMachine::Update() {
    CheckAnyStateTransition();
    if (!currentState_) return;
    // A state just entered through an any-state transition gets its first update in this same
    // frame.
    currentState_->OnUpdate();
    currentState_->CheckTransition();
}

void AIPlayerStateMachine::SetCurrentState(IState* state) {
    if (currentState_) currentState_->OnExit();
    // Switched between the two calls, so currentState() still gives the old state during OnExit
    // and already the new one during OnEnter.
    currentState_ = state;
    if (currentState_) currentState_->OnEnter();
}

void AIPlayerStateMachine::CheckAnyStateTransition() {
    if (ITransition* chosen = ChooseTransition(anyStateTransiton_)) SetCurrentState(chosen->toState());
}

void AIPlayerStateMachine::ResetStateMachine() {
    currentState_ = defaultState_;
    if (currentState_) currentState_->OnEnter();
    // Comes after OnEnter, so parameters set while entering the default state are reset as well.
    for (const auto& entry : parameters_) entry.second->ResetValue();
}

void AIPlayerStateMachine::SetToggleParameter(std::string_view name, bool value) {
    if (auto* parameter = FindParameter<ToggleParameter>(name)) parameter->SetValue(value);
}

void AIPlayerStateMachine::SetBoolParameter(std::string_view name, bool value) {
    if (auto* parameter = FindParameter<BoolParameter>(name)) parameter->SetValue(value);
}

void AIPlayerStateMachine::SetFloatParameter(std::string_view name, float value) {
    if (auto* parameter = FindParameter<FloatParameter>(name)) parameter->SetValue(value);
}

void AIPlayerStateMachine::SetIntParameter(std::string_view name, int value) {
    if (auto* parameter = FindParameter<IntParameter>(name)) parameter->SetValue(value);
}

}  // namespace vs
