/*
 * Ties the player's jointed body to the controller on the same object and hands out that
 * controller's sprint-end event, or null without one.
 */
#include "game/ai/ai_joint.h"

#include "engine/core/game_object.h"
#include "game/ai/ai_control.h"

namespace vs {

void AIJoint::Awake() {
    PlayerJoint::Awake();
    controller = gameObject().GetComponent<AIControl>();
    if (AIControl* owner = controller.get()) owner->joint = this;
}

eng::Event<>* AIJoint::SprintEndEvent() {
    AIControl* owner = controller.get();
    return owner ? &owner->onSpriteEnd : nullptr;
}

}  // namespace vs
