/*
 * Routes what the player's motion model asks about combo, ground distance and match state to the
 * opponent's own controller, with fixed fallback answers when there is none. Awake links the two
 * parts; Start then takes over the rope and sets mass, gravity and the previous position.
 */
#include "game/ai/ai_physx.h"

#include "engine/core/game_object.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_rope.h"

namespace vs {

void AIPhysx::Awake() {
    // Not the player's: the motion model's own registration is skipped.
    PhysxPoint::Awake();
    isPlayer = false;
    slowForce = 1;
    controller = gameObject().GetComponent<AIControl>();
    if (AIControl* owner = controller.get()) owner->physx = this;
}

void AIPhysx::Start() {
    const AIControl* owner = controller.get();
    // Read here and not in Awake, because the rope is created in AIControl::Awake, which need not
    // have run before this part's Awake.
    rope = owner ? owner->rope : eng::Ref<Rope>{};
    SetMass(0.2f);
    g = 10;
    prevPosition = position();
}

int AIPhysx::combo() const {
    const AIControl* owner = controller.get();
    return owner ? owner->combo : 0;
}

void AIPhysx::SetCombo(int value) {
    if (AIControl* owner = controller.get()) owner->combo = value;
}

float AIPhysx::GetComboVelocity() const {
    const AIControl* owner = controller.get();
    return owner ? owner->comboVelocity() : 0;
}

LinkableElement* AIPhysx::GetLastLinking() const {
    const AIControl* owner = controller.get();
    return owner ? owner->lastLinking.get() : nullptr;
}

float AIPhysx::GetGroundDistance() const {
    const AIControl* owner = controller.get();
    return owner ? owner->groundDistance() : -1;
}

bool AIPhysx::InPlay() const {
    const AIControl* owner = controller.get();
    return owner && owner->hasStarted();
}

void AIPhysx::OnSprintEnd() {
    // The controller calls back into DoProjectileMotion and also updates limbs, event and sprint
    // flag, so all of them leave the sprint together.
    if (AIControl* owner = controller.get()) owner->Sprint(false);
}

}  // namespace vs
