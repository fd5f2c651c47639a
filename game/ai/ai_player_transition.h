#pragma once
// Base of an opponent's transitions: a weighted, named edge to a state, guarded by conditions
// that must all pass in order.
#include <optional>
#include <string>
#include <vector>

#include "game/ai/state_machine.h"
#include "game/ai/transition_condition.h"

namespace vs {

using Conditions = std::vector<std::unique_ptr<TransitionCondition>>;

class AIPlayerTransition : public ITransition {
public:
    AIPlayerTransition(std::string name, IState* toState, std::optional<Conditions> conditions, int weight);

    int weight() const final { return weight_; }
    const std::string& name() const final { return name_; }
    IState* toState() const final { return toState_; }
    void SetConditions(Conditions conditions) final { conditions_ = std::move(conditions); }
    // False without a condition list; otherwise the conditions in order, stopping at the first
    // that fails, so the toggles of later ones stay set.
    bool OnCheck() override;

private:
    int weight_;
    std::string name_;
    IState* toState_;
    std::optional<Conditions> conditions_;
};

// The opponent's graph names its edges by where they lead.
class ToBeHit final : public AIPlayerTransition {
    using AIPlayerTransition::AIPlayerTransition;
};
class ToDeath final : public AIPlayerTransition {
    using AIPlayerTransition::AIPlayerTransition;
};
class ToLaunch final : public AIPlayerTransition {
    using AIPlayerTransition::AIPlayerTransition;
};
class ToProjectile final : public AIPlayerTransition {
    using AIPlayerTransition::AIPlayerTransition;
};
class ToRope final : public AIPlayerTransition {
    using AIPlayerTransition::AIPlayerTransition;
};
class ToSprint final : public AIPlayerTransition {
    using AIPlayerTransition::AIPlayerTransition;
};

}  // namespace vs
