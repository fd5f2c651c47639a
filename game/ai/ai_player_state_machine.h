#pragma once
// The state machine on an opponent: its states and their transitions, the transitions that fire
// from any state, and the named parameters its controller and states set. Each frame it checks
// the any-state transitions, then updates the current state and checks that state's own.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/ai/state_machine.h"
#include "game/ai/transition_parameter.h"

namespace vs {

class AIControl;

class AIPlayerStateMachine : public eng::Behaviour, public IStateMachine {
public:
    using Parameters = std::map<std::string, std::unique_ptr<TransitionParameter>, std::less<>>;

    eng::Ref<AIControl> control;
    // Writes a line on every entry and exit of a state (developers follow an opponent's mind).
    bool diagnosticLog = false;

    IState* currentState() const override { return currentState_; }
    IState* defaultState() const override { return defaultState_; }
    const Transitions& anyStateTransiton() const override { return anyStateTransiton_; }
    const States& states() const override { return states_; }
    const Parameters& parameters() const { return parameters_; }
    // Exits the current state, if any, and enters the given one (again, if it is the current one).
    void SetCurrentState(IState* state) override;

    // A name that is not registered, or registered as another kind, changes nothing.
    void SetToggleParameter(std::string_view name, bool value);
    void SetBoolParameter(std::string_view name, bool value);
    void SetFloatParameter(std::string_view name, float value);
    void SetIntParameter(std::string_view name, int value);
    // Enters the default state without leaving the current one, and resets every parameter.
    void ResetStateMachine();
    void CheckAnyStateTransition();

    // Building the graph. States are owned by the machine and looked up by name; a state is
    // made before the edges that lead to it, and given its tag and own edges with Init after.
    template <class State, class... Args>
    State& AddState(std::string name, Args&&... args) {
        auto state = std::make_unique<State>(std::forward<Args>(args)...);
        State& added = *state;
        added.Init(this, {}, name, {});
        states_[std::move(name)] = std::move(state);
        return added;
    }
    template <class Parameter>
    Parameter& AddParameter(std::string name, Parameter parameter) {
        auto owned = std::make_unique<Parameter>(parameter);
        Parameter& added = *owned;
        parameters_[std::move(name)] = std::move(owned);
        return added;
    }
    // The parameter of that name if it is of that kind.
    template <class Parameter>
    Parameter* FindParameter(std::string_view name) const {
        const auto found = parameters_.find(name);
        return found == parameters_.end() ? nullptr : dynamic_cast<Parameter*>(found->second.get());
    }
    void AddAnyStateTransition(std::unique_ptr<ITransition> transition) {
        anyStateTransiton_.push_back(std::move(transition));
    }
    void SetDefaultState(IState* state) { defaultState_ = state; }

    void Awake() override;
    void Update() override;

private:
    IState* currentState_ = nullptr;
    IState* defaultState_ = nullptr;
    Transitions anyStateTransiton_;
    States states_;
    Parameters parameters_;
};

}  // namespace vs
