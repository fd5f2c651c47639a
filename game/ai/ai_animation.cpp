/*
 * Runs the player animation's setup, then links this component and its object's AIControl, if any,
 * both ways.
 */
#include "game/ai/ai_animation.h"

#include "engine/core/game_object.h"
#include "game/ai/ai_control.h"

namespace vs {

void AIAnimation::Awake() {
    PlayerAnimation::Awake();
    controller = gameObject().GetComponent<AIControl>();
    if (AIControl* owner = controller.get()) owner->aiAnimation = this;
}

}  // namespace vs
