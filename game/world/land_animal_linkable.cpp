/*
 * Walks the animal along its own heading while the world runs. Linking and breaking go through the
 * base class, which flips isLinking, the flag that stops Update; the animator triggers follow the
 * same two events.
 */
#include "game/world/land_animal_linkable.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"
#include "game/swing/rope.h"

namespace vs {

void LandAnimalLinkable::GetValueByType() {
    switch (animalType_) {
        case LandAnimal::Mammoth: speed = GameParameter::mammothSpeed; break;
        case LandAnimal::Tyrannosaurus: speed = GameParameter::tyrannosaurusSpeed; break;
        case LandAnimal::Brachiosaurus: speed = GameParameter::brachiosaurusSpeed; break;
    }
}

void LandAnimalLinkable::OnLink(eng::Vec3 point, Rope& rope) {
    MovableLinkable::OnLink(point, rope);
    rope.ActivateLandAnimalMode();
    if (eng::Animator* a = animator.get()) a->SetTrigger("Hited");
}

void LandAnimalLinkable::OnBreak(Rope& rope) {
    MovableLinkable::OnBreak(rope);
    if (eng::Animator* a = animator.get()) a->SetTrigger("Walk");
}

void LandAnimalLinkable::Update() {
    if (!WorldRuns() || isLinking) return;
    MoveForward(speed * Physx::Time);
    const float x = transform().position().x;
    // A hooked animal has already returned above, so it is not removed while it holds a rope,
    // however far out of view it is.
    if (viewLeft() - x > 10 || x - viewRight() > 10) scene().Destroy(&gameObject());
}

}  // namespace vs
