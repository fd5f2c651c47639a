#pragma once
// A small finite state machine in the manner of an animation state machine: named states with
// their outgoing transitions, transitions guarded by conditions on named parameters, and a list
// of transitions that may fire from any state.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vs {

class IState;
class TransitionCondition;

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual int weight() const = 0;
    virtual const std::string& name() const = 0;
    virtual IState* toState() const = 0;
    virtual void SetConditions(std::vector<std::unique_ptr<TransitionCondition>> conditions) = 0;
    // Whether the transition may fire now; may consume toggles on the way.
    virtual bool OnCheck() = 0;
};

using Transitions = std::vector<std::unique_ptr<ITransition>>;

class IState {
public:
    virtual ~IState() = default;
    virtual const std::string& tag() const = 0;
    virtual void SetTag(std::string tag) = 0;
    virtual const std::string& name() const = 0;
    virtual const Transitions& transitions() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
    virtual void CheckTransition() = 0;
};

using States = std::map<std::string, std::unique_ptr<IState>, std::less<>>;

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual IState* currentState() const = 0;
    virtual IState* defaultState() const = 0;
    virtual const Transitions& anyStateTransiton() const = 0;
    virtual const States& states() const = 0;
    virtual void SetCurrentState(IState* state) = 0;
};

// Checks every transition of the list in order, also after one passed (so each consumes what its
// conditions reach), and returns the passing one of greatest weight, the earliest among equals.
ITransition* ChooseTransition(const Transitions& transitions);

}  // namespace vs
