/*
 * Finds states and parameters by linear search, returning the first match, and works out how long
 * a state's pass lasts.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/anim/animation_clip.h"

namespace eng {

int AnimatorController::FindState(std::string_view name) const {
    const auto it = std::find_if(states_.begin(), states_.end(), [name](const AnimState& s) { return s.name == name; });
    return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [name](const AnimParameter& p) { return p.name == name; });
    return it == parameters_.end() ? -1 : static_cast<int>(it - parameters_.begin());
}

float AnimatorController::StateLength(int state) const {
    const int clip = states_[static_cast<std::size_t>(state)].clip;
    const float length = clip < 0 ? 0 : clips_[static_cast<std::size_t>(clip)]->length();
    // Never 0, because Animator divides by it for the normalised time; a clip of length 0
    // therefore counts as one second, like no clip.
    return length > 0 ? length : 1;
}

}  // namespace eng
