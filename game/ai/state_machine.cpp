/*
 * Picks the transition to follow from a list, or null when none passes.
 */
#include "game/ai/state_machine.h"

namespace vs {

ITransition* ChooseTransition(const Transitions& transitions) {
    ITransition* chosen = nullptr;
    for (const auto& transition : transitions) {
        // OnCheck stands first so that a low weight cannot skip it and leave its toggles set.
        if (transition->OnCheck() && (!chosen || transition->weight() > chosen->weight())) chosen = transition.get();
    }
    return chosen;
}

}  // namespace vs
