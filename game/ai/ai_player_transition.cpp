/*
 * Decides whether one edge of an opponent's state graph may fire by running its conditions in
 * order. An absent list blocks the edge, while an empty one lets it pass.
 */
#include "game/ai/ai_player_transition.h"

namespace vs {

AIPlayerTransition::AIPlayerTransition(std::string name, IState* toState, std::optional<Conditions> conditions,
                                       int weight)
    : weight_(weight), name_(std::move(name)), toState_(toState), conditions_(std::move(conditions)) {}

bool AIPlayerTransition::OnCheck() {
    if (!conditions_) return false;
    for (const auto& condition : *conditions_) {
        // Toggles read by earlier conditions are already consumed when a later one fails.
        if (!condition->Check()) return false;
    }
    return true;
}

}  // namespace vs
