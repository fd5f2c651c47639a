#pragma once
// Base of an opponent's states: a tag, a name, the transitions that lead out of it and the machine
// that owns it. Concrete states supply what happens on entry, on exit and every frame.
#include <string>

#include "game/ai/state_machine.h"

namespace vs {

class AIPlayerStateMachine;
class AIControl;

class AIPlayerState : public IState {
public:
    void Init(AIPlayerStateMachine* stateMachine, std::string tag, std::string name, Transitions transitions);

    const std::string& tag() const final { return tag_; }
    void SetTag(std::string tag) final { tag_ = std::move(tag); }
    const std::string& name() const final { return name_; }
    const Transitions& transitions() const final { return transitions_; }
    void CheckTransition() final;

protected:
    AIPlayerStateMachine* stateMachine() const { return stateMachine_; }
    // The opponent the machine drives, or null (a machine without one runs its graph alone).
    AIControl* control() const;
    // The machine's diagnostic line for entering or leaving this state.
    void LogDiagnostic(const char* line) const;

private:
    std::string tag_;
    std::string name_;
    Transitions transitions_;
    AIPlayerStateMachine* stateMachine_ = nullptr;
};

}  // namespace vs
